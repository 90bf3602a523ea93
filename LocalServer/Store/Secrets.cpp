/*
 * Makes random keys and turns keys into the hashes that are stored, both written as lower-case
 * hex.
 */
#include "LocalServer/Store/Secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace tovin::server {

std::string makeSecret() {
    std::array<unsigned char, 24> bytes{};
    // Fails loudly, since going on would hand out a key of 24 zero bytes.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("the system has no random source");
    // Two digits for each byte, so 10 becomes 0a and a key always has 48 characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// Nothing random is mixed in: the same secret always gives the same 64 characters, so a stored
// hash can be found by comparing. Another form of hash would no longer match those already stored.
std::string hashSecret(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace tovin::server
