// One room of any game: who sits and who watches, the owner, getting ready, and coming back after a lost line.
// A game derives from it, fills in the hooks, and ends each game with `finish`.
#pragma once

#include <list>

#include "LocalServer/Rooms/ComputerGuests.h"
#include "LocalServer/Rooms/GameKind.h"
#include "LocalServer/Rooms/RoomProtocol.h"

namespace tovin::server {

constexpr int kNoSeat = -1;

struct Member {
    bool isSeated() const { return seat != kNoSeat; }

    int userId = 0;
    int seat = kNoSeat;
    bool isComputer = false;
    bool ready = false;
    // An invited computer player is the last to give up its seat.
    bool invited = false;
    // The line is down: the member is sent nothing, and keeps the place for a while.
    bool away = false;
    std::vector<int> leftWhileAway{};
    // While away, the end of that wait; after a welcome, the moment when the member's screen has opened.
    Timer timer{};
};

class Room {
public:
    static constexpr std::size_t kMaxName = 40;
    static constexpr int kMostStake = 200'000;

    explicit Room(RoomSetup setup);
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    virtual ~Room() = default;

    int id() const { return id_; }
    const GameKind& kind() const { return kind_; }
    const RoomSettings& settings() const { return settings_; }
    std::string_view nameIn(Language language) const {
        return settings_.names ? settings_.names->in(language) : std::string_view(settings_.name);
    }
    Ken matchMoney() const { return kind_.matchMoney(settings_.stake); }
    Ken entryKen() const { return kind_.entryKen(settings_.stake); }
    int ownerId() const { return ownerId_; }
    bool isPlaying() const { return playing_; }
    // The last person has left. Such a room does nothing more, and waits to be thrown away.
    bool isClosed() const { return closed_; }

    const std::list<Member>& members() const { return members_; }
    const Member* find(int userId) const;
    // The seated members, by seat.
    std::vector<const Member*> players() const;
    int seatedPeople() const;
    bool hasFreeSeat() const { return std::ssize(players()) < settings_.seats; }
    // Computer players give up their seats to people.
    bool hasSeatForPerson() const { return !playing_ && seatedPeople() < settings_.seats; }
    bool canAfford(int userId) const { return hub_.bank.balance(userId) >= entryKen(); }
    bool isReadyToStart() const;

    // Coming and going. Whether the user may is the caller's to check.
    void seat(int userId, bool invited = false);
    void addWatcher(int userId);
    void remove(int userId);
    void lineLost(int userId);
    void welcomeBack(int userId);

    // A watcher who asks to join between games sits down, where the game lets watchers do so.
    virtual bool watchersJoinBetweenGames() const { return false; }
    void takeSeat(Client& client);

    void markReady(int userId);
    void start();
    void say(int userId, std::string_view line);
    void expel(int userId, RoomCode notice);
    ComputerGuests& computers() { return computers_; }
    // Starts a game among computer players that is already under way, and rests until somebody comes to watch.
    void startUnseen();

    // A member's request, read up to the end of the room's ids.
    void handle(Client& client, Message& request);
    void writeListEntry(Message& message, Language language) const;

    // Members who are away, and computer players, are sent nothing.
    void send(int userId, const Message& message) const;
    void broadcast(const Message& message, int exceptUserId = 0) const;
    template <class... Fields>
    void send(int userId, Code subcommand, const Fields&... fields) const {
        send(userId, *makeMessage(Command::Room, subcommand, fields...));
    }
    template <class... Fields>
    void broadcast(Code subcommand, const Fields&... fields) const {
        broadcast(*makeMessage(Command::Room, subcommand, fields...));
    }
    virtual void announceKen(int userId) const { broadcast(RoomCode::Ken, userId, hub_.bank.balance(userId)); }

protected:
    struct Result {
        int userId;
        int rank;
        Ken gain;
    };

    // Deals or sets up a game, and tells everybody with the game's own form of the start message.
    virtual void beginGame() = 0;
    // Sets up a game as if it had been running for a while, moving no KEN and setting no timer.
    virtual void beginUnseenGame() = 0;
    // Tells a watcher or a returning player of the running game, straight after the list of players.
    virtual void showGame(int userId) = 0;
    // Their screen has opened and hears events from now on.
    virtual void catchUp(int userId) = 0;
    // Between games, a newcomer's screen has opened and hears events from now on.
    virtual void screenOpened(int /*userId*/) {}
    // A player is gone from the running game.
    virtual void playerLeft(int userId, int seat) = 0;
    // Nobody is left to see the running game: settle what is owed, and stop every timer.
    virtual void abandonGame() = 0;
    // False for a subcommand that the game does not know.
    virtual bool handleGameRequest(Client& client, Message& request) = 0;
    // What the game adds to a join reply and to a player's record.
    virtual void writeJoinExtras(Message&, const Member&) const {}
    virtual void writePlayerExtras(Message&, const Member&) const {}
    virtual void writeUpdateExtras(Message&, const Member&) const {}
    // Whether a chat line is only the client's way of keeping its connection alive.
    virtual bool isKeepAlive(std::string_view /*line*/) const { return false; }
    // Whether the speaker hears their own chat line back; a table shows it at once instead.
    virtual bool echoesChat() const { return true; }
    // Whether a subcommand is the game's own, also where the race gives it another meaning.
    virtual bool ownsCode(int /*subcommand*/) const { return false; }
    virtual void warnNotEnoughKen(Client& client) const;

    void finish(const std::vector<Result>& results);
    int board() const;

    Hub& hub_;
    Random random_;

private:
    Member& member(int userId);
    int freeSeat() const;
    void makeWay();
    void admit(Member newcomer);
    void passOwnership();
    void close();
    void rosterChanged();
    void offerSeats();

    void welcome(Member& member);
    void sendJoinReply(const Member& member) const;
    void sendOthers(const Member& reader, bool seated) const;
    void writeRoom(Message& message, int readerId, Language language) const;
    void writeMember(Message& message, const Member& member) const;
    std::string_view passwordFor(int readerId) const;

    void askReady(Client& client);
    void askStart(Client& client);
    void askKick(Client& client, int victimId);
    void askChat(Client& client, const std::string& typed);
    void askPassword(Client& client, const std::string& password);
    void askName(Client& client, const std::string& typed);
    void askStake(Client& client, int stake);
    void askRefresh(Client& client);
    void answerSeatOffer(Client& client, bool accepted);
    void answerNotEnoughKen(Client& client, bool staying);
    bool checkOwner(Client& client) const;
    bool checkKen(Client& client) const;

    const GameKind& kind_;
    int id_;
    RoomSettings settings_;
    std::list<Member> members_;
    int ownerId_ = 0;
    bool playing_ = false;
    bool closed_ = false;
    ComputerGuests computers_;
};

}  // namespace tovin::server
