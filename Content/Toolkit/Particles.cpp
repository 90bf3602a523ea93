/*
 * Turns a particle description into a plist and writes it as a plain file, so it goes only to
 * folders that take such files. Small helpers append number entries to one string, building up
 * from single values to ranges and colours. The particle's picture is rendered, encoded as PNG,
 * deflated and put in the same plist as Base64 text.
 */
#include "Content/Toolkit/Particles.h"

#include <fmt/core.h>
#include <glib.h>
#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace tovin::content {
namespace {

// OpenGL's numbers for its blend factors.
constexpr int kBlendOne = 1;
constexpr int kBlendSourceAlpha = 770;
constexpr int kBlendOneMinusSourceAlpha = 771;

}  // namespace

std::string deflatedBase64(const std::string& bytes) {
    // The worst-case size; compress then replaces it with the length actually used, which the
    // encoder needs.
    uLongf length = compressBound(bytes.size());
    std::vector<Bytef> deflated(length);
    if (compress(deflated.data(), &length, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()) != Z_OK) {
        throw std::runtime_error("cannot deflate packed text");
    }
    // The temporary owner frees GLib's buffer only after the returned string has copied the text.
    return std::shared_ptr<char>(g_base64_encode(deflated.data(), length), g_free).get();
}

void Particles::write(const Output& output, const std::string& name) const {
    std::string entries;
    const auto number = [&](const std::string& key, double value) {
        entries += fmt::format("<key>{}</key><real>{:g}</real>\n", key, value);
    };
    // A range becomes two entries, such as speed and speedVariance.
    const auto varying = [&](const std::string& key, Varying range) {
        number(key, range.value);
        number(key + "Variance", range.variance);
    };
    const auto color = [&](const std::string& key, Color value) {
        number(key + "Red", value.r);
        number(key + "Green", value.g);
        number(key + "Blue", value.b);
        number(key + "Alpha", value.a);
    };
    number("maxParticles", count);
    number("duration", duration);
    varying("particleLifespan", life);
    // The plist counts angles the other way round, so -90, straight up here, is written as 90. The
    // variance is a spread and keeps its sign.
    varying("angle", {-angle.value, angle.variance});
    varying("speed", speed);
    number("gravityx", gravity.x);
    // Flipped for the same reason: y runs down here and up in the plist.
    number("gravityy", -gravity.y);
    number("sourcePositionVariancex", spread.x);
    number("sourcePositionVariancey", spread.y);
    varying("startParticleSize", startSize);
    varying("finishParticleSize", endSize);
    varying("rotationStart", startSpin);
    varying("rotationEnd", endSpin);
    color("startColor", startColor);
    color("finishColor", endColor);
    color("startColorVariance", startColorVariance);
    color("finishColorVariance", endColorVariance);
    number("blendFuncSource", kBlendSourceAlpha);
    // Additive particles brighten what lies behind them; the others cover it according to their
    // alpha.
    number("blendFuncDestination", additive ? kBlendOne : kBlendOneMinusSourceAlpha);
    // The box reaches 32 units each way from the origin, which at scale 1 makes a picture of 64 by
    // 64 pixels.
    output.file(name, fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n{}"
                                  "<key>textureImageData</key><string>{}</string>\n</dict>\n</plist>\n",
                                  entries, deflatedBase64(render({-32, -32, 64, 64}, 1, drawing).png())));
}

}  // namespace tovin::content
