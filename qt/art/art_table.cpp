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

using F = Fit;
constexpr std::array<ArtEntry, 29> kArt{{
    {"MainMenu", PaintMenuSlate, F::Picture},
    {"Spring", PaintSpring, F::Control},
    {"Summer", PaintSummer, F::Control},
    {"Autumn", PaintAutumn, F::Control},
    {"Winter", PaintWinter, F::Control},
    {"SpyReport", PaintSpyDesk, F::Control},
    {"SpyBook", PaintBook, F::Control},
    {"player1SpellBook", PaintSpellBook, F::Control},
    {"ChooseK", PaintKingdomChooser, F::Control},
    {"Deal1", PaintCloth, F::Control},
    {"Deal2", PaintCloth, F::Control},
    // The board keeps its own size: the spell movies find its islands there.
    {"Kingdom", PaintKingdomBoard, F::Picture},
    {"Player1Factors", PaintFigureFrame, F::Picture},
    {"Player2Factors", PaintFigureFrame, F::Picture},
    {"TradingPost", PaintCobblestones, F::Control},
    {"postpic", PaintPostIcons, F::Picture},
    // Upper row: People, gtop ptog, Grain, wtog gtow, Wealth.
    {"gtop", ArrowLeft, F::Control},
    {"ptog", ArrowRight, F::Control},
    {"wtog", ArrowLeft, F::Control},
    {"gtow", ArrowRight, F::Control},
    // Lower row: Weapons, wealthtoweapon weapontowealh, Wealth,
    // graintowealth wealthtograin, Grain.
    {"wealthtoweapon", ArrowLeft, F::Control},
    {"weapontowealh", ArrowRight, F::Control},
    {"graintowealth", ArrowLeft, F::Control},
    {"wealthtograin", ArrowRight, F::Control},
    // The spell's announcement, the whirlwind's tags and the end of a game.
    {"SpellBox", PaintParchment, F::Control},
    {"WindMsgP", PaintTag, F::Control},
    {"WindMsg", PaintTag, F::Control},
    {"GameOver", PaintGameOverPanel, F::Control},
    {"stest", PaintPlainParchment, F::Control},
}};

}  // namespace

const ArtEntry* FindArt(std::string_view control) {
  for (const ArtEntry& e : kArt)
    if (control == e.control) return &e;
  return nullptr;
}

std::span<const ArtEntry> ArtRows() { return kArt; }

}  // namespace qm::art
