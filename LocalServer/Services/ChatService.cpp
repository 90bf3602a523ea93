/*
 * Carries global lines to all signed-in clients and private lines to one, and lets computer
 * players chat and answer. Each utterance becomes a Line in makeLine; publish pushes it to the
 * readers and keeps it in history_, while deliver sends it to one reader and keeps nothing. The
 * words are either typed text or a phrase in several languages, and writeWords picks the language
 * only when it writes for a given reader. Timers drive the answers and the small talk, which
 * userArrived starts and userLeft stops when nobody is signed in.
 */
#include "LocalServer/Services/ChatService.h"

#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

constexpr int kGlobalChannel = 2;
constexpr std::size_t kMaxLine = 200;
constexpr std::size_t kHistoryLines = 30;
constexpr int kOpeningLines = 3;
constexpr auto kAnswerDelay = 3s;

// Said in this order, round and round.
constexpr Text kSmallTalk[] = {
    {"Welcome to the fair!", "Chào mừng đến hội làng!", "欢迎来到集市！", "Willkommen auf dem Jahrmarkt!"},
    {"Anyone up for a race?", "Ai đua một ván không?", "有人来赛一局吗？", "Wer hat Lust auf ein Rennen?"},
    {"Count me in!", "Cho mình chơi với!", "算我一个！", "Ich bin dabei!"},
    {"Three doubles in a row!", "Ba lần đôi liên tiếp!", "连续三次对子！", "Dreimal Pasch in Folge!"},
    {"Kicked right before home...", "Sắp về chuồng thì bị đá...", "快到家时被踢了……",
     "Kurz vorm Ziel rausgeworfen ..."},
    {"Crazy mode is wild today.", "Hôm nay đua kiểu điên vui ghê.", "今天的疯狂模式真刺激。", "Heute geht es wild zu."},
    {"Saving up for the unicorn.", "Đang để dành mua kỳ lân.", "我在攒钱买独角兽。", "Ich spare auf das Einhorn."},
    {"A 1 and a 6 gets you out too.", "Ra 1 và 6 cũng được xuất quân.", "掷出1和6也能出马。",
     "Mit 1 und 6 darfst du auch raus."},
    {"Good game, everyone!", "Ván hay lắm cả nhà!", "大家玩得真棒！", "Gutes Spiel, Leute!"},
    {"What a day for a gallop.", "Trời đẹp quá, phi ngựa thôi.", "真是策马的好天气。",
     "Was für ein Tag zum Galoppieren."},
};

constexpr Text kAnswers[] = {
    {"Nice to see you!", "Rất vui được gặp bạn!", "很高兴见到你！", "Schön, dich zu sehen!"},
    {"Good luck with the dice!", "Chúc bạn gieo may mắn!", "祝你掷出好点数！", "Viel Glück beim Würfeln!"},
    {"See you on the track!", "Hẹn gặp trên đường đua!", "赛道上见！", "Wir sehen uns auf der Bahn!"},
    {"Come and race with us!", "Vào đua với bọn mình đi!", "来和我们比一局吧！", "Komm, reite mit uns!"},
};

}  // namespace

ChatService::ChatService(Hub& hub) : Service(hub), random_(hub.random.fork()) {
    hub.router.add(Command::Chat, ChatCode::History, this, &ChatService::sendHistory);
    hub.router.add(Command::Chat, ChatCode::Global, this, &ChatService::sayToAll);
    hub.router.add(Command::Chat, ChatCode::Private, this, &ChatService::sayPrivately);
    // Puts three phrases into history_, so the first client to ask does not get an empty list. The
    // speakers come from hub.computerPlayers, which has to be filled before this service is built.
    // The timed talk then goes on with the fourth phrase.
    for (int line = 0; line < kOpeningLines; ++line) makeSmallTalk();
}

void ChatService::userArrived(Client&) {
    // Without this test each arrival would plan the talk anew and push the next phrase further
    // off.
    if (!smallTalk_.isPending()) planSmallTalk();
}

void ChatService::userLeft(int userId, Departure) {
    privateAnswers_.erase(userId);
    if (hub_.clients.signedIn().empty()) smallTalk_.cancel();
}

void ChatService::sendHistory(Client& client) {
    const auto reply = makeMessage(Command::Chat, ChatCode::History, kGlobalChannel);
    writeList(*reply, history_, [&](Message& message, const Line& line) { writeLine(message, line, client); });
    client.send(*reply);
}

void ChatService::sayToAll(Client& client, int /*channel*/, const std::string& typed) {
    auto words = tidy(typed, kMaxLine);
    if (words.empty()) return client.refuse(refusal::kBadRequest);
    // The sender is not left out of the push, unlike in sayPrivately.
    publish(makeLine(client.userId(), std::move(words)));

    // Computer players stay out of a talk between people.
    if (hub_.clients.signedIn().size() > 1) return;
    // There is one answer_ for the whole chat, so a further line puts a new timer in its place.
    answer_ = hub_.timers.after(kAnswerDelay, [this] {
        const int speaker = random_.pick(hub_.computerPlayers);
        publish(makeLine(speaker, random_.pick(kAnswers)));
    });
}

// Not echoed: the sender has already filed the line.
void ChatService::sayPrivately(Client& client, int receiverId, const std::string& typed) {
    const int senderId = client.userId();
    auto words = tidy(typed, kMaxLine);
    if (words.empty() || receiverId == senderId) return client.refuse(refusal::kBadRequest);
    if (!hub_.isOnline(receiverId)) return client.refuse(refusal::kPlayerOffline);
    // Computer players get here only because isOnline holds for them too. A line to one is not
    // delivered anywhere; it just sets off the answer below.
    if (!hub_.isComputer(receiverId)) return deliver(makeLine(senderId, std::move(words)), receiverId);

    // One answer is kept for each sender, so writing to a second computer player within three
    // seconds replaces the first one's timer. The ids are captured because the sender's client may
    // be gone by then.
    privateAnswers_[senderId] = hub_.timers.after(kAnswerDelay, [this, senderId, receiverId] {
        deliver(makeLine(receiverId, random_.pick(kAnswers)), senderId);
    });
}

// The account is copied into the line, so history_ shows the name and avatar the sender had when
// speaking.
ChatService::Line ChatService::makeLine(int senderId, std::variant<std::string, Text> words) {
    return {hub_.accounts.get(senderId), wallTimeIn<std::chrono::milliseconds>(), std::move(words)};
}

void ChatService::publish(Line line) {
    for (const auto& [userId, reader] : hub_.clients.signedIn()) {
        // Each reader needs a message of their own, as a phrase differs by language.
        const auto push = makeMessage(Command::Chat, ChatCode::Global, true);
        writeLine(*push, line, *reader);
        reader->send(*push);
    }
    // The line is moved only after the loop has written it to everyone. One line comes in at a
    // time, so removing one is enough: 31 become 30.
    history_.push_back(std::move(line));
    if (history_.size() > kHistoryLines) history_.pop_front();
}

void ChatService::deliver(const Line& line, int receiverId) {
    const Client* reader = hub_.clients.find(receiverId);
    // The reader may have left during the delay of an answer; the line is then dropped.
    if (!reader) return;
    const auto push = makeMessage(Command::Chat, ChatCode::Private, true, line.sender.id, receiverId);
    writeWords(*push, line, *reader);
    reader->send(*push);
}

void ChatService::writeLine(Message& message, const Line& line, const Client& reader) {
    message.write(kGlobalChannel, line.sender.id);
    writeWords(message, line, reader);
}

void ChatService::writeWords(Message& message, const Line& line, const Client& reader) {
    // Null for typed words, which go out as they are in whatever language they were written.
    const auto* phrase = std::get_if<Text>(&line.words);
    message.write(line.sender.name, line.sender.avatar, line.time);
    message.write(phrase ? phrase->in(reader.language) : std::string_view(std::get<std::string>(line.words)));
}

void ChatService::makeSmallTalk() {
    // The counter only grows and the remainder wraps it: with ten phrases, 9 gives the last and 10
    // the first again.
    publish(makeLine(random_.pick(hub_.computerPlayers), kSmallTalk[nextTopic_++ % std::size(kSmallTalk)]));
}

// Seldom, since every push takes a turn in the queue of whichever dialog is open.
void ChatService::planSmallTalk() {
    // Each firing plans the next, 45 to 120 seconds later, so the talk goes on until userLeft
    // cancels it.
    smallTalk_ = hub_.timers.after(std::chrono::seconds(random_.between(45, 120)), [this] {
        planSmallTalk();
        makeSmallTalk();
    });
}

}  // namespace tovin::server
