/*
 * Holds the table of looks from which the pony is drawn, one row for each breed, and hands out
 * rows by number. The table is built on the first call and kept until the program ends, so callers
 * may hold on to the reference they get.
 */
#include "Content/Art/HorseBreeds.h"

namespace tovin::content {

// A row's position is its breed number, from 0 for the plain pony to 20 for pegasus, so a row put
// in the middle would renumber all that follow; add new ones at the end and raise kLastBreed to
// match. An `id` outside the table throws std::out_of_range, and so does a negative one, because
// the cast turns it into a huge index. Rows may stop early and leave the remaining fields at their
// defaults, but a gift comes last, so pegasus has to spell out Plain and an empty colour to reach
// Wings.
const Breed& breedOf(int id) {
    using enum Breed::Marking;
    using enum Breed::Gift;
    // No blanket has a seat's colour: only the ring under a horse tells whose it is.
    constexpr Color kLinen = rgb(0xfff0d0), kPlum = rgb(0x8a4bb8), kRose = rgb(0xff9cc2), kSlate = rgb(0x565a78);
    // Shared by several fields, not just blankets. Ember is the one row with kSoot as its blanket;
    // the others use the four colours above.
    constexpr Color kSnow = rgb(0xfffcf4), kSoot = rgb(0x3b3038);
    // clang-format off
    static const std::vector<Breed> breeds{
        /* plain */      {rgb(0xdba066), rgb(0xffe6c4), {rgb(0x8c5230), rgb(0x6a3820)}, kLinen},
        /* chestnut */   {rgb(0xd67a38), rgb(0xffdcb4), {rgb(0x9a4220), rgb(0x742c14)}, kLinen, kSnow, true},
        /* bay */        {rgb(0xa85a32), rgb(0xe6b48c), {rgb(0x4c3838), kSoot}, kLinen, kSoot},
        /* dapple */     {rgb(0xaab2bf), rgb(0xe8e0e4), {kSnow, rgb(0xd5dbe6)}, kPlum, rgb(0x727a8c), false, Dapples, rgb(0xe2e7ee)},
        /* palomino */   {rgb(0xeebb68), rgb(0xffeacc), {kSnow, rgb(0xffeec0)}, kPlum, kSnow, true},
        /* pinto */      {kSnow, rgb(0xffcfc0), {rgb(0x6c3c24), rgb(0x4c2818)}, kSlate, {}, false, Patches, rgb(0xb0622e)},
        /* black */      {rgb(0x4c4658), rgb(0x938a9c), {rgb(0x302a3c), rgb(0x201a2a)}, kRose, kSnow, true},
        /* snow white */ {kSnow, rgb(0xffd0d0), {rgb(0xe6e8f8), rgb(0xbcc2e6)}, kRose},
        /* buckskin */   {rgb(0xe0b67c), rgb(0xa88268), {rgb(0x4c3838), kSoot}, kLinen, kSoot},
        /* appaloosa */  {rgb(0xf4eadc), rgb(0xd8b4a8), {rgb(0x7c5c4c), rgb(0x50382e)}, kPlum, rgb(0x9a7a68), false, Spots, rgb(0x6c4634)},
        /* zebra */      {kSnow, rgb(0x8e8490), {rgb(0x544a56), kSoot}, kRose, {}, false, Stripes, kSoot},
        /* roan */       {rgb(0xe8a092), rgb(0xffe0d4), {rgb(0xc4564c), rgb(0x9a3838)}, kLinen, kSnow, true, Dapples, rgb(0xf8cec2)},
        /* silver */     {rgb(0xd0d8e4), rgb(0xf6f2f6), {rgb(0x8c9ab8), rgb(0x5c6888)}, kSlate, kSnow, true, Stars, kSnow},
        /* ember */      {rgb(0x6a3c3a), rgb(0xc08670), {rgb(0xffdc48), rgb(0xff8c24), rgb(0xf04c24)}, kSoot, rgb(0xff8c24), false, Flames, rgb(0xff9c2c)},
        /* frost */      {rgb(0xd2f0fa), kSnow, {kSnow, rgb(0x9ce0f8), rgb(0x7cbcf0)}, kPlum, kSnow, false, Stars, rgb(0x7cc8ee)},
        /* jade */       {rgb(0x80d4b4), rgb(0xe0faec), {rgb(0x2c9c88), rgb(0x186c68)}, kLinen, rgb(0xe0faec), true, Dapples, rgb(0xb4ecd4)},
        /* midnight */   {rgb(0x484088), rgb(0x9c90d0), {rgb(0xd0b4ff), rgb(0x8c68e0)}, kLinen, rgb(0x2c2660), false, Stars, rgb(0xffe894)},
        /* golden */     {rgb(0xf8c444), rgb(0xfff2c0), {rgb(0xfffadc), rgb(0xffe080)}, kPlum, rgb(0xfff2c0), false, Stars, kSnow, Crown},
        /* rainbow */    {kSnow, rgb(0xffd8dc), {rgb(0xff6c7c), rgb(0xffac48), rgb(0xffe858), rgb(0x78dc78), rgb(0x58b8f8), rgb(0xac78f0)}, kPlum, rgb(0xd8c0ff), false, Spots, rgb(0xffc0dc)},
        /* unicorn */    {rgb(0xfdf0ff), rgb(0xffcce0), {rgb(0xffa0d0), rgb(0xc890f4), rgb(0x9c8cf4)}, kRose, rgb(0xe4ccff), false, Stars, rgb(0xe0acf8), Horn},
        /* pegasus */    {rgb(0xf6faff), rgb(0xffdcd4), {rgb(0xffe8a0), rgb(0xf8bc54)}, kSlate, rgb(0xffe8a0), false, Plain, {}, Wings},
    };
    // clang-format on
    return breeds.at(static_cast<std::size_t>(id));
}

}  // namespace tovin::content
