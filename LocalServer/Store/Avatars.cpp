/*
 * Turns Base64 text into a player's avatar file: it decodes the text, checks the leading bytes,
 * then takes a new number, writes the file and updates the account in one atomic block. The
 * previous file is removed only afterwards, so a failure on the way leaves the old picture in
 * place.
 */
#include "LocalServer/Store/Avatars.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <fstream>
#include <stdexcept>

namespace tovin::server {
namespace {

// Empty when the text is not Base64.
std::string decodeBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> decoder(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    // Base64 yields three bytes for four characters, so this is more than enough; the return below
    // cuts off the unused tail.
    std::vector<unsigned char> bytes(text.size() + 3);
    int length = 0;
    int rest = 0;
    EVP_DecodeInit(decoder.get());
    // Only a negative result is an error; 0 and 1 both mean success.
    if (EVP_DecodeUpdate(decoder.get(), bytes.data(), &length, reinterpret_cast<const unsigned char*>(text.data()),
                         static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(decoder.get(), bytes.data() + length, &rest) < 0) {
        return {};
    }
    return {bytes.begin(), bytes.begin() + length + rest};
}

// Compares just the opening signature. An empty string fails too, which is how upload notices text
// that did not decode.
bool isPicture(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1A\n") || bytes.starts_with("\xFF\xD8\xFF");
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test brings out write errors that would otherwise surface only when the
    // file closes.
    if (!(file << bytes << std::flush)) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

}  // namespace

// JPEGs get the .png ending too, so the number alone is enough to find a file.
std::filesystem::path Avatars::file(const std::filesystem::path& dataFolder, int avatar) {
    return dataFolder / "avatars" / fmt::format("{}.png", avatar);
}

std::optional<int> Avatars::upload(int owner, std::string_view base64) {
    const auto picture = decodeBase64(base64);
    if (!isPicture(picture)) return std::nullopt;

    const int previous = database_.first(&Row::nextInt, "SELECT avatar FROM accounts WHERE id = ?", owner).value_or(0);
    int avatar = 0;
    database_.atomically([&] {
        const auto upload = database_.insert("INSERT INTO avatar_uploads (owner) VALUES (?)", owner);
        // The first upload, row 1, gets 1000 + 1 = 1001.
        avatar = kFirstUpload - 1 + static_cast<int>(upload);
        // Written before the account is updated, so a failed write throws before the account
        // points to the new number.
        writeFile(file(dataFolder_, avatar), picture);
        database_.run("UPDATE accounts SET avatar = ? WHERE id = ?", avatar, owner);
    });

    // With an error code, remove does not throw, and the result is ignored: the old number may be
    // 0 or a computer player's picture with no file here.
    std::error_code neverUploaded;
    std::filesystem::remove(file(dataFolder_, previous), neverUploaded);
    return avatar;
}

}  // namespace tovin::server
