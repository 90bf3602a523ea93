/*
 * Turns a script into a list of closures and then runs them in order against the Driver. Words
 * splits a line, the reader registered under its first word takes the other words, and the Step it
 * returns holds its arguments by value. A misspelt step, key name or number therefore fails before
 * anything is played, while a target is looked for only when its step runs. Both phases go through
 * onLine(), which adds the line to the failure.
 */
#include "tools/driver/Script.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

namespace tovin {
namespace {

constexpr std::string_view kBlank = " \t\r";

// The whole word must be a number: "12px" stops early and is refused. from_chars also reads "inf"
// and "nan", which the last test keeps out of coordinates and times.
std::optional<float> toNumber(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

Key toKey(const std::string& name) {
    static const std::map<std::string, Key> kKeys{
        {"return", Key::Return}, {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},
        {"right", Key::Right},   {"home", Key::Home},           {"end", Key::End},       {"paste", Key::Paste}};
    if (!kKeys.contains(name)) throw DriveFailure(fmt::format("no key is called {:?}", name));
    return kKeys.at(name);
}

// Wraps both the reading and the running of a line. Exceptions other than DriveFailure pass
// through without the line number.
void onLine(int number, const std::string& line, const Script::Step& work) {
    try {
        work();
    } catch (const DriveFailure& failure) {
        throw DriveFailure(fmt::format("line {} ({}): {}", number, line, failure.what()));
    }
}

}  // namespace

Words::Words(std::string_view line) {
    while (true) {
        // On a line with only blanks left the search returns npos, which min() turns into the
        // line's length, so the line becomes empty and the loop ends.
        line.remove_prefix(std::min(line.find_first_not_of(kBlank), line.size()));
        // A # counts only where a word would start: a#b is one word, and a # within quotes is
        // text.
        if (line.empty() || line.front() == '#') return;
        if (line.front() == '"') {
            words_.push_back(readQuoted(line));
        } else {
            words_.push_back({std::string(line.substr(0, line.find_first_of(kBlank)))});
            line.remove_prefix(words_.back().text.size());
        }
    }
}

// A backslash makes the next character plain.
Words::Word Words::readQuoted(std::string_view& line) {
    Word word{.quoted = true};
    // Starts after the opening quote. The line is cut only once the closing quote is found, so the
    // caller goes on right behind it. "a\"b" in quotes reads as a"b.
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (line[at] == '"') {
            line.remove_prefix(at + 1);
            return word;
        }
        if (line[at] == '\\' && at + 1 < line.size()) ++at;
        word.text += line[at];
    }
    throw DriveFailure("a quote is not closed");
}

bool Words::isNumberNext() const {
    // Quotes make a number plain text: tap "5" looks for a caption, while tap 5 starts a point and
    // needs a second number.
    return !isEmpty() && !words_.front().quoted && toNumber(words_.front().text);
}

bool Words::takeIf(std::string_view keyword) {
    if (isEmpty() || words_.front().quoted || words_.front().text != keyword) return false;
    words_.pop_front();
    return true;
}

std::string Words::take() {
    if (isEmpty()) throw DriveFailure("a word is missing");
    std::string text = std::move(words_.front().text);
    words_.pop_front();
    return text;
}

float Words::takeNumber() {
    const auto number = toNumber(take());
    if (!number) throw DriveFailure("a number was expected");
    return *number;
}

Point Words::takePoint() {
    // Braces evaluate from left to right, so x is taken before y. Function arguments would not
    // guarantee that order.
    return {takeNumber(), takeNumber()};
}

Script::Script(Driver& driver, std::ostream& out) : driver_(driver) {
    addStep("wait", [this](Words& words) { return readWait(words); });
    addStep("tap", [this](Words& words) { return readTap(words); });
    addStep("drag", [this](Words& words) {
        // Taken in a statement of its own, so that the first two numbers are gone before the
        // capture below takes the next two.
        const Point from = words.takePoint();
        return [this, from, to = words.takePoint()] { driver_.drag(from, to); };
    });
    addStep("wheel", [this](Words& words) {
        const Point at = words.takePoint();
        return [this, at, notches = words.takeNumber()] { driver_.wheel(at, notches); };
    });
    addStep("type", [this](Words& words) { return [this, text = words.take()] { driver_.type(text); }; });
    addStep("key", [this](Words& words) { return [this, key = toKey(words.take())] { driver_.press(key); }; });
    addStep("back", [this](Words&) { return [this] { driver_.back(); }; });
    addStep("sleep", [this](Words& words) { return [this, time = words.takeNumber()] { driver_.sleep(time); }; });
    addStep("shot", [this](Words& words) { return [this, file = words.take()] { driver_.shot(file); }; });
    // The stream is held by reference, so it must outlive the script and its steps.
    addStep("dump", [&out](Words&) { return [&out] { out << Sight::dump() << std::flush; }; });
}

void Script::run(const std::string& text) {
    std::vector<Step> steps;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        onLine(number, line, [&] {
            Words words(line);
            // The number and the line are copied, since both change with the next line read, long
            // before the step runs. A blank or comment line adds no step.
            if (!words.isEmpty()) steps.emplace_back([=, step = readStep(words)] { onLine(number, line, step); });
        });
    }
    for (const Step& step : steps) step();
}

Script::Step Script::readStep(Words& words) {
    const auto reader = readers_.find(words.take());
    if (reader == readers_.end()) throw DriveFailure("no such step");
    Step step = reader->second(words);
    // The reader has taken what it needs, so anything left is an error: "back now" fails on "now".
    if (!words.isEmpty()) throw DriveFailure(fmt::format("{:?} is a word too many", words.take()));
    return step;
}

Script::Step Script::readWait(Words& words) {
    if (words.takeIf("scene")) return [this, name = words.take()] { driver_.waitForScene(name); };
    if (words.takeIf("gone")) return [this, target = readTarget(words)] { driver_.waitUntilGone(target()); };
    return [this, target = readTarget(words)] { driver_.waitFor(target()); };
}

Script::Step Script::readTap(Words& words) {
    if (words.isNumberNext()) return [this, at = words.takePoint()] { driver_.tap(at); };
    return [this, target = readTarget(words)] { driver_.tap(target()); };
}

std::function<Target()> Script::readTarget(Words& words) {
    if (words.takeIf("key")) return [this, key = words.take()] { return driver_.key(key); };
    if (words.takeIf("picture")) return [file = words.take()] { return Target::picture(file); };
    if (words.takeIf("node")) return [name = words.take()] { return Target::node(name); };
    // The result is ignored because text is the default kind: text OK and OK mean the same. A
    // caption that is itself a keyword needs quotes.
    words.takeIf("text");
    return [text = words.take()] { return Target::text(text); };
}

}  // namespace tovin
