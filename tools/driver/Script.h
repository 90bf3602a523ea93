// The step language of tovin-drive: one step a line, words apart or in double quotes, and # starts a comment.
//
//     wait scene CLASS        wait TARGET        wait gone TARGET
//     tap TARGET              tap X Y            drag X Y X Y          wheel X Y NOTCHES
//     type "TEXT"             key NAME           back
//     sleep SECONDS           shot FILE          dump
//
// A TARGET is text "OK" (or just "OK"), key "ok", picture "UI/setting.png" or node CLASS. A key's NAME is return,
// backspace, delete, left, right, home, end or paste.
#pragma once

#include <deque>
#include <iosfwd>
#include <map>

#include "tools/driver/Driver.h"

namespace tovin {

// What is left of a line. Asking for a word that is not there, or not of that kind, throws a DriveFailure.
class Words {
public:
    explicit Words(std::string_view line);

    bool isEmpty() const { return words_.empty(); }
    bool isNumberNext() const;
    // Takes the next word only if it is this one, without quotes.
    bool takeIf(std::string_view keyword);
    std::string take();
    float takeNumber();
    Point takePoint();

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    static Word readQuoted(std::string_view& line);

    std::deque<Word> words_;
};

class Script {
public:
    using Step = std::function<void()>;
    // Takes the words after the step's name and returns what is to be done.
    using StepReader = std::function<Step(Words&)>;

    // `dump` writes to `out`.
    Script(Driver& driver, std::ostream& out);

    void addStep(const std::string& name, StepReader reader) { readers_[name] = std::move(reader); }

    // Reads every line before it runs the first. A DriveFailure names the line.
    void run(const std::string& text);

private:
    Step readStep(Words& words);
    Step readWait(Words& words);
    Step readTap(Words& words);
    // A key's text is looked up when its step runs, since the language may change on the way.
    std::function<Target()> readTarget(Words& words);

    Driver& driver_;
    std::map<std::string, StepReader> readers_;
};

}  // namespace tovin
