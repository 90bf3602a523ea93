// An administrator's notice, in English and Vietnamese.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// Holds both languages side by side and leaves the choice between them to the caller. Its members
// are plain values, so the default copy constructor already makes the full copy that copyWithZone
// returns.
class QNAnnoucement : public Model<QNAnnoucement> {
public:
    static Ref<QNAnnoucement> parseAnnoucement(Message& message);

    // The reference points into this object: it must not outlive the notice, and a later setUrl
    // changes the text behind it. The other text getters work the same way.
    const std::string& getUrl() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& getContent() const { return content_; }
    void setContent(std::string content) { content_ = std::move(content); }
    const std::string& getImgUrl() const { return imgUrl_; }
    void setImgUrl(std::string imgUrl) { imgUrl_ = std::move(imgUrl); }
    const std::string& getUrlVi() const { return urlVi_; }
    void setUrlVi(std::string urlVi) { urlVi_ = std::move(urlVi); }
    const std::string& getContentVi() const { return contentVi_; }
    void setContentVi(std::string contentVi) { contentVi_ = std::move(contentVi); }
    const std::string& getImgUrlVi() const { return imgUrlVi_; }
    void setImgUrlVi(std::string imgUrlVi) { imgUrlVi_ = std::move(imgUrlVi); }
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    std::int64_t getTime() const { return time_; }
    void setTime(std::int64_t time) { time_ = time; }

private:
    std::string url_;
    std::string content_;
    std::string imgUrl_;
    std::string urlVi_;
    std::string contentVi_;
    std::string imgUrlVi_;
    // Type and time start at -1, which tells a notice that was never filled in from one that was
    // read with zeros.
    int type_ = -1;
    std::int64_t time_ = -1;
};

}  // namespace tovin
