// The reasons for refusing a request that more than one service gives.
#pragma once

#include "LocalServer/Core/Text.h"

namespace tovin::server::refusal {

constexpr Text kNotServed{"This is not available on this server.", "Máy chủ này chưa hỗ trợ tính năng đó.",
                          "本服务器暂不提供此功能。", "Das gibt es auf diesem Server nicht."};
constexpr Text kBadRequest{"That request is not valid.", "Yêu cầu không hợp lệ.", "请求无效。",
                           "Diese Anfrage ist ungültig."};
constexpr Text kNotSignedIn{"Please log in first.", "Vui lòng đăng nhập trước.", "请先登录。",
                            "Bitte melde dich zuerst an."};
constexpr Text kServerFault{"Something went wrong on the server.", "Máy chủ gặp sự cố.", "服务器出错了。",
                            "Auf dem Server ist etwas schiefgegangen."};
constexpr Text kNotEnoughKen{"You do not have enough KEN.", "Bạn không đủ KEN.", "你的KEN不足。",
                             "Du hast nicht genug KEN."};
constexpr Text kNotSold{"The shop does not sell that.", "Cửa hàng không bán món này.", "商店不出售该商品。",
                        "Das führt der Laden nicht."};
constexpr Text kNotYours{"That is not yours.", "Món này không phải của bạn.", "这不属于你。", "Das gehört dir nicht."};
constexpr Text kStableFull{"Your stable is full.", "Chuồng ngựa của bạn đã đầy.", "你的马厩已满。",
                           "Dein Stall ist voll."};
constexpr Text kNoSuchPlayer{"There is no such player.", "Không tìm thấy người chơi này.", "找不到该玩家。",
                             "Diesen Spieler gibt es nicht."};
constexpr Text kPlayerOffline{"That player is not online.", "Người chơi này không trực tuyến.", "该玩家不在线。",
                              "Dieser Spieler ist nicht online."};

}  // namespace tovin::server::refusal
