// The byte stream from the server, arriving in pieces of any size.
#include "Network/FrameReader.h"
#include "tools/fuzz/Input.h"

void tovin::fuzz(std::string_view input) {
    const TEA cipher(1);
    FrameReader reader(cipher);
    const std::size_t pieceSize = takeByte(input) + std::size_t{1};
    while (!input.empty()) reader.feed(bytesOf(take(input, pieceSize)));
}
