// Where every event of the window goes: one row per control and event.
// Each row names the game's own procedure; Call reads what that procedure
// takes out of the event.
#include <string>
#include <type_traits>

#include "cards/deal.h"
#include "cards/placement.h"
#include "core/kingdom_figures.h"
#include "game/events.h"
#include "game/shell.h"
#include "game/trading_post.h"
#include "game/turn_sequence.h"
#include "spells/kingdom_phase.h"
#include "spells/spell_movie_commands.h"
#include "spells/spell_test.h"

namespace qm {

namespace {

template <typename F, typename G>
constexpr bool kIs = std::is_same_v<F, G>;

template <auto Fn>
void Call(Game& g, Control& self, EventArgs& a) {
  using F = decltype(Fn);
  if constexpr (kIs<F, void (*)(Game&)>)
    Fn(g);
  else if constexpr (kIs<F, bool (*)(Game&)>)
    a.Cancel = Fn(g);  // an Unload that refuses the closing
  else if constexpr (kIs<F, void (*)(Game&, const std::string&)>)
    Fn(g, a.Command);
  else if constexpr (kIs<F, void (*)(Game&, double)>)
    Fn(g, a.X);
  else if constexpr (kIs<F, void (*)(Game&, Control*, double, double)>)
    Fn(g, a.Source, a.X, a.Y);
  else if constexpr (kIs<F, void (*)(Game&, Control&, Control*)>)
    Fn(g, self, a.Source);
  else if constexpr (kIs<F, void (*)(Game&, int, int, int, double, double)>)
    Fn(g, self.Index, a.Button, a.Shift, a.X, a.Y);
  else
    static_assert(!kIs<F, F>, "no reading of the event fits this handler");
}

using enum EventKind;

// clang-format off
constexpr HandlerEntry kRows[] = {
  // The window and the menu.
  {"Form1",                Load,      Call<MainWindowLoad>},
  {"Form1",                Unload,    Call<MainWindowUnload>},
  {"Form1",                Terminate, Call<MainWindowTerminate>},
  {"intro",                FSCommand, Call<IntroFSCommand>},
  {"Command1",             Click,     Call<Command1Click>},
  {"Command2",             Click,     Call<Command2Click>},
  {"exitdo",               Click,     Call<ExitdoClick>},
  // The deal: the seasons' "Proceed" and a press on a card.
  {"Command5",             Click,     Call<Command5Click>},
  {"Command6",             Click,     Call<Command6Click>},
  {"Command7",             Click,     Call<Command7Click>},
  {"Command8",             Click,     Call<Command8Click>},
  {"Card",                 MouseDown, Call<CardMouseDown>},
  {"Card2",                MouseDown, Call<Card2MouseDown>},
  // Dropping a dragged card.
  {"Deal1",                DragDrop,  Call<Deal1DragDrop>},
  {"Deal2",                DragDrop,  Call<Deal2DragDrop>},
  {"Form1",                DragDrop,  Call<MainWindowDragDrop>},
  {"Card",                 DragDrop,  Call<CardDragDrop>},
  {"Card2",                DragDrop,  Call<Card2DragDrop>},
  // The turn: casting, the spy reports, the end of the turn.
  {"CastSpell",            Click,     Call<CastSpellClick>},
  {"CastSpell2",           Click,     Call<CastSpell2Click>},
  {"Spy1Continue",         Click,     Call<Spy1ContinueClick>},
  {"Spy1Done",             Click,     Call<Spy1DoneClick>},
  {"Recast1",              Click,     Call<Recast1Click>},
  {"Spy2Done",             Click,     Call<Spy2DoneClick>},
  {"EndTurn",              Click,     Call<EndTurnClick>},
  // The trading post.
  {"wtog",                 Click,     Call<WtogClick>},
  {"gtow",                 Click,     Call<GtowClick>},
  {"gtop",                 Click,     Call<GtopClick>},
  {"ptog",                 Click,     Call<PtogClick>},
  {"wealthtograin",        Click,     Call<WealthtograinClick>},
  {"graintowealth",        Click,     Call<GraintowealthClick>},
  {"wealthtoweapon",       Click,     Call<WealthtoweaponClick>},
  {"weapontowealh",        Click,     Call<WeapontowealhClick>},
  {"TradeDone",            Click,     Call<TradeDoneClick>},
  // The kingdom screen and its movies.
  {"Kingdom",              GotFocus,  Call<KingdomGotFocus>},
  {"player1March",         FSCommand, Call<Player1MarchFSCommand>},
  {"Player2march",         FSCommand, Call<Player2marchFSCommand>},
  {"SpellEarthTideEffect", FSCommand, Call<SpellEarthTideEffectFSCommand>},
  {"ChooseK",              MouseDown, Call<ChooseKMouseDown>},
  {"SpellContinue",        Click,     Call<SpellContinueClick>},
  // The spell-test panel.
  {"Spelltest",            Click,     Call<SpelltestClick>},
  {"Combo1",               Change,    Call<Combo1Change>},
  {"Combo1",               Click,     Call<Combo1Click>},
  {"Combo2",               Change,    Call<Combo2Change>},
  {"Combo2",               Click,     Call<Combo2Click>},
  {"Combo3",               Change,    Call<Combo3Change>},
  {"Combo3",               Click,     Call<Combo3Click>},
  {"Command4",             Click,     Call<Command4Click>},
};
// clang-format on

}  // namespace

std::span<const HandlerEntry> HandlerRows() { return kRows; }

}  // namespace qm
