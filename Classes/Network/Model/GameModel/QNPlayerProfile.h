// A player's account: who they are and what they own.
#pragma once

#include <optional>
#include <string>

#include "Network/Model/QNBaseModel.h"

namespace tovin {

// The texts are optional so that "never given" differs from "given as empty". The getters hide the
// difference by returning "" for both, but copyAccount relies on it to decide what to overwrite.
class QNPlayerProfile : public QNBaseModel {
public:
    int getUserId() const { return userId_; }
    void setUserId(int userId) { userId_ = userId; }
    int getGender() const { return gender_; }
    void setGender(int gender) { gender_ = gender; }
    Ken getKen() const { return ken_; }
    void setKen(Ken ken) { ken_ = ken; }
    // Numbers above 100 are uploaded pictures.
    int getAvatar() const { return avatar_; }
    void setAvatar(int avatar) { avatar_ = avatar; }
    int getSeatNumber() const { return seatNumber_; }
    void setSeatNumber(int seatNumber) { seatNumber_ = seatNumber; }

    // Returned by value, unlike in the other models, because there may be no stored string to
    // refer to.
    std::string getUsername() const { return username_.value_or(""); }
    // Setting "" still counts as having a value, so copyAccount would then overwrite the target's
    // user name with it.
    void setUsername(std::string username) { username_ = std::move(username); }
    // The user name, until a full name is set.
    std::string getFullname() const { return fullname_.value_or(getUsername()); }
    // Even "" ends the fallback: getFullname() then returns "" and not the user name.
    void setFullname(std::string fullname) { fullname_ = std::move(fullname); }
    std::string getBirthday() const { return birthday_.value_or(""); }
    void setBirthday(std::string birthday) { birthday_ = std::move(birthday); }
    std::string getPhone() const { return phone_.value_or(""); }
    void setPhone(std::string phone) { phone_ = std::move(phone); }
    std::string getIdCard() const { return idCard_.value_or(""); }
    void setIdCard(std::string idCard) { idCard_ = std::move(idCard); }
    std::string getAddress() const { return address_.value_or(""); }
    void setAddress(std::string address) { address_ = std::move(address); }
    std::string getEmail() const { return email_.value_or(""); }
    void setEmail(std::string email) { email_ = std::move(email); }

protected:
    // A text that the other never had leaves ours as it is.
    void copyAccount(const QNPlayerProfile& other);

private:
    // Id, gender and avatar are -1 until set, and copyAccount copies them even then.
    int userId_ = -1;
    int gender_ = -1;
    Ken ken_ = 0;
    int avatar_ = -1;
    int seatNumber_ = 0;
    // A new text field also needs its own line in copyAccount, or updates in place will miss it.
    std::optional<std::string> username_;
    std::optional<std::string> fullname_;
    std::optional<std::string> birthday_;
    std::optional<std::string> phone_;
    std::optional<std::string> idCard_;
    std::optional<std::string> address_;
    std::optional<std::string> email_;
};

}  // namespace tovin
