// The numbers of the protocol as the server knows them. A reply carries its request's number unless said otherwise.
#pragma once

namespace tovin::server {

enum class Command {
    Room = 10001,
    System = 10011,
    Auction = 10071,
    Hall = 10099,
    Friend = 10501,
    Profile = 13001,
    Event = 18888,
    Spin = 22222,
    LuckyBall = 33333,
    Store = 88888,
    Card = 88999,
    // The same cards and SMS, through the payment provider that has a channel of its own.
    OwnChannelCard = 89999,
    Chat = 99999,
};

enum class SystemCode {
    ClientInfo = 19,
    PasswordLogin = 29,
    Error = 49,
    GameType = 59,
    Logout = 109,
    Ping = 129,
    GuestLogin = 139,
    FacebookLogin = 200,
    GoogleLogin = 201,
    PartnerLogin = 202,
    Language = 333,
    Dismissed = 7777,
    // From the server an offer to resume a game; from the client the key that names its account.
    Reconnect = 8888,
    CheckReconnect = 8889,
};

enum class HallCode {
    RoomList = 10000,
    CreateRoom = 10002,
    ChannelList = 10003,
    GameProfile = 40000,
};

enum class ItemCode { Catalogue = 36000, Buy = 36001, Owned = 36002, Unequip = 36024, Equip = 36026 };

enum class HorseCode {
    Catalogue = 66000,
    Buy = 66001,
    Owned = 66002,
    Unequip = 66024,
    ToggleHidden = 66025,
    Equip = 66026,
    Rename = 66066,
};

enum class MarketCode { SaleableHorses = 2, SellToHouse = 6, GiveHorse = 13, GiftedHorses = 14, OpenGift = 15 };

enum class FarmCode {
    Clock = 90000,
    Farm = 90001,
    Expand = 90002,
    StoreLayout = 90003,
    MoveItem = 90014,
    Upgrade = 90015,
    ItemMetas = 90011,
    ConsumableMetas = 90016,
    Tools = 90017,
    UseTool = 90019,
    SeedMetas = 90021,
    HarvestMetas = 90022,
    Crops = 90024,
    Sow = 90032,
    Harvest = 90033,
    HarvestForFriend = 90034,
    HorseMetas = 90040,
    FoalList = 90041,
    BuyFoal = 90042,
    UpdateFoalList = 90043,
    ExportFoal = 90044,
    FeedFoal = 90045,
    SleepFoal = 90046,
    TrainFoal = 90047,
    ClearFoalHelpers = 90048,
    AttackHorses = 90056,
    QuickUpgrade = 90070,
    QuickFeed = 90080,
    QuickTrain = 90081,
    QuickSleep = 90082,
    QuestMetas = 90091,
    // Pushed.
    Notice = 900001,
    ExpChanged = 900011,
    LandPrice = 900021,
    ItemChanged = 900121,
    PlotHelpers = 900312,
    ClearPlotHelper = 900341,
    PlotChanged = 900311,
    FoalHelpers = 900412,
    FoalChanged = 900411,
    FeedFriendsFoal = 900451,
    TrainFriendsFoal = 900471,
    Targets = 900511,
    NewBattles = 900531,
    KenRate = 900600,
    HealingRate = 900601,
    QuickGrow = 900602,
    Recipes = 900991,
    Products = 900992,
    ProductionTasks = 9009921,
    PlacedWeapons = 9009953,
};

enum class FriendCode {
    Remove = 87,
    List = 88,
    Suggest = 89,
    Online = 90,
    Search = 91,
    Add = 93,
    Invitable = 94,
};

enum class ProfileCode { Get = 91, Update = 92, Email = 98, Avatar = 100, Ken = 911, GiveKen = 912 };

enum class ChatCode { Inbox = 110, Private = 113, Global = 119, History = 120 };

enum class EventCode { List = 8888, AskList = 9999 };
enum class AuctionCode {
    Lots = 80002,
    Bid = 80004,
    Ranking = 80005,
    MyBids = 80006,
    NewPrizes = 80010,
    ClosedLots = 80011,
    PrizeDetail = 80012,
    Numbers = 80013,
    Standing = 80014,
};
enum class SpinCode { UseSpin = 2, FreeSpins = 8, Definition = 8888 };
enum class LuckyBallCode { Tournaments = 1, Matches = 2, Rates = 3, Bets = 4, Bet = 18 };
enum class StoreCode { Packages = 10000, Verify = 10001, Consume = 10002 };
enum class CardCode { Verify = 10000, SmsTarget = 10001 };

// The game that a client is in until it names another: the classic race.
constexpr int kDefaultGameId = 2;

// The only channel.
constexpr int kGroupId = 1;
constexpr int kChannelId = 0;

}  // namespace tovin::server
