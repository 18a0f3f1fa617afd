#include "qt/art/art_table.h"

#include <array>

#include "qt/art/kingdom_art.h"
#include "qt/art/painted.h"
#include "qt/art/trading_art.h"

namespace qm::art {

namespace {

// Each trading arrow points from the resource it takes to the one it gives.
QImage ArrowLeft(QSize px) { return PaintArrow(px, ArrowDirection::Left); }
QImage ArrowRight(QSize px) { return PaintArrow(px, ArrowDirection::Right); }

using R = Resolution;
constexpr std::array<ArtEntry, 23> kArt{{
    {"MainMenu", PaintMenuSlate, R::Screen},
    {"Spring", PaintSpring, R::Screen},
    {"Summer", PaintSummer, R::Screen},
    {"Autumn", PaintAutumn, R::Screen},
    {"Winter", PaintWinter, R::Screen},
    {"SpyBook", PaintBook, R::Screen},
    {"player1SpellBook", PaintBook, R::Screen},
    {"ChooseK", PaintKingdomChooser, R::Screen},
    {"Deal1", PaintCloth, R::Screen},
    {"Deal2", PaintCloth, R::Screen},
    {"Kingdom", PaintKingdomBoard, R::Screen},
    {"Player1Factors", PaintFigureFrame, R::Screen},
    {"Player2Factors", PaintFigureFrame, R::Screen},
    {"TradingPost", PaintCobblestones, R::Screen},
    {"postpic", PaintPostIcons, R::Screen},
    // Upper row: People, gtop ptog, Grain, wtog gtow, Wealth.
    {"gtop", ArrowLeft, R::Screen},
    {"ptog", ArrowRight, R::Screen},
    {"wtog", ArrowLeft, R::Screen},
    {"gtow", ArrowRight, R::Screen},
    // Lower row: Weapons, wealthtoweapon weapontowealh, Wealth,
    // graintowealth wealthtograin, Grain.
    {"wealthtoweapon", ArrowLeft, R::Screen},
    {"weapontowealh", ArrowRight, R::Screen},
    {"graintowealth", ArrowLeft, R::Screen},
    {"wealthtograin", ArrowRight, R::Screen},
}};

}  // namespace

const ArtEntry* FindArt(std::string_view control) {
  for (const ArtEntry& e : kArt)
    if (control == e.control) return &e;
  return nullptr;
}

}  // namespace qm::art
