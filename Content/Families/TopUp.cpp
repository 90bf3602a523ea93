// The top-up dialog: its tabs and cells, the payment configuration that the web server hands out, and its icons.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// The local server credits each short number with its own amount, so the two lists must agree. The help lines and the
// denominations are text keys, so that the dialog shows them in the player's language.
constexpr const char* kConfiguration = R"({
    "cards": ["cardsunny,cardfair", "SUNNY,FAIR",
              "cardhelp1,cardhelp2,cardhelp3"],
    "sms": [
        {"ten": "Lotus Mobile", "image": "LOTUS", "menhgia": [
            {"hienthi": "smsken1", "cuphap": "TOVIN KEN ", "dauso": 8185},
            {"hienthi": "smsken2", "cuphap": "TOVIN KEN ", "dauso": 8285},
            {"hienthi": "smsken5", "cuphap": "TOVIN KEN ", "dauso": 8585}]},
        {"ten": "Bamboo Telecom", "image": "BAMBOO", "menhgia": [
            {"hienthi": "smsken1", "cuphap": "TV KEN ", "dauso": 8185},
            {"hienthi": "smsken5", "cuphap": "TV KEN ", "dauso": 8585}]}
    ],
    "flag": 1,
    "version": 71
})";

void itemCircle(Canvas& canvas, bool picked) {
    const Point middle = canvas.center();
    const double radius = canvas.box().width / 2 - 6;
    if (picked) canvas.fill(circle(middle, radius + 5), radial(middle, radius + 5, kYellow, kGold.alpha(0)));
    canvas.shape(circle(middle, radius), radial(middle - Point{20, 30}, radius * 1.2, kWhite, kCream),
                 picked ? kOrange : kWood, picked ? 8 : 6);
    canvas.stroke(circle(middle, radius - 9), kParchment, 3);
}

void cardNetwork(Canvas& canvas, Color color, const std::string& symbol) {
    const Box face{8, 22, 84, 56};
    canvas.at({50, 50}, 1, -10, [&] {
        card(canvas, face.moved({-50, -50}), color, 10);
        canvas.fill(rect({-42, -6, 84, 10}), rgb(0xc9ccd3));
        sticker(canvas, symbol, {-22, -14}, 26);
    });
}

void phone(Canvas& canvas, Color color, const std::string& symbol) {
    canvas.shape(roundRect({28, 8, 44, 84}, 10), vertical(color.lighter(0.2), color.darker(0.2)), kInk, 2);
    canvas.fill(roundRect({33, 18, 34, 56}, 4), kCream);
    sticker(canvas, symbol, {50, 46}, 28);
}

void addPackage(const Output& out) {
    out.picture("UI/item_circle.png", {200, 200}, [](Canvas& canvas) { itemCircle(canvas, false); });
    out.picture("UI/item_circle_pick.png", {200, 200}, [](Canvas& canvas) { itemCircle(canvas, true); });
    for (const auto& [name, symbol] : {std::pair{"credit", "🛒"}, {"VND", "💳"}, {"sms", "💬"}}) {
        out.picture(std::string("UI/") + name + ".png", {56, 56},
                    [symbol = symbol](Canvas& canvas) { sticker(canvas, symbol, canvas.center(), 48, kInk); });
    }
}

void addWeb(const Site& site) {
    const Output configuration = site.web("resource/tovin/");
    for (const char* name : {"1pay_payment.txt", "1pay_payment_vardune_flag.txt", "mword_payment.txt"}) {
        configuration.file(name, kConfiguration);
    }
    const Output icons = site.web("resource/tovin/payment/{}", {"Mini/", "", "HD/"});
    icons.picture("SUNNY.png", {100, 100}, [](Canvas& canvas) { cardNetwork(canvas, kOrange, "☀️"); });
    icons.picture("FAIR.png", {100, 100}, [](Canvas& canvas) { cardNetwork(canvas, kTeal, "🎡"); });
    icons.picture("LOTUS.png", {100, 100}, [](Canvas& canvas) { phone(canvas, kPink, "🌸"); });
    icons.picture("BAMBOO.png", {100, 100}, [](Canvas& canvas) { phone(canvas, kGreen, "🎋"); });
    // The dialog asks a host of its own whether players outside Vietnamese may pay by card and SMS.
    site.web("topup/api/").file("getinfo.php", "1");
}

void build(const Site& site) {
    addPackage(site.package());
    addWeb(site);
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
