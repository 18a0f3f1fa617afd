#include "qt/art/control_looks.h"

#include <array>

namespace qm::art {

namespace {

// clang-format off
constexpr std::array<ControlLook, 14> kLooks{{
    // The spell's announcement, in brown ink on its parchment.
    {"SpellName",    0xFF4A240C, 10, true,  false},
    {"SpellDesc",    0xFF3C2810, 0,  true,  false},
    // The kingdom chooser's prompt, on the ribbon of its picture.
    {"lblSpellName", 0xFF2A1606, 0,  true,  true},
    // The whirlwind's tags over the board.
    {"WindMsgP",     0xFFFFE296, 8,  true,  false},
    {"WindMsg",      0xFFFFF0D2, 8,  true,  false},
    // The end of a game, in gold and cream on red cloth.
    {"Label4",       0xFFF0CC70, 0,  true,  false},
    {"Winner",       0xFFFFF2DC, 0,  true,  false},
    // Lists written on the pages of the books.
    {"SpyList",        0xFF1E1E2A, 0, true, false},
    {"SpellBook1List", 0xFF1E1E2A, 0, true, false},
    // The spell-test panel's words, on parchment.
    {"Label5",       0xFF4A240C, 0,  true,  false},
    {"Label6",       0xFF3C2810, 0,  true,  false},
    {"Label7",       0xFF3C2810, 0,  true,  false},
    {"Label8",       0xFF3C2810, 0,  true,  false},
    {"Label9",       0xFF3C2810, 0,  true,  false},
}};
// clang-format on

}  // namespace

const ControlLook* FindLook(std::string_view control) {
  for (const ControlLook& l : kLooks)
    if (control == l.control) return &l;
  return nullptr;
}

std::span<const ControlLook> LookRows() { return kLooks; }

}  // namespace qm::art
