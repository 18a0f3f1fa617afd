/*
 * Plays one game by calling back into it as its Platform. Play runs StartUp, then calls Act until
 * the game is closed. The game's own calls to MsgBox, DoEvents and WaitEvents come back in while a
 * handler is still running, so Act can nest, and depth_ counts how deep. Each Act closes the
 * window, winds down once the budget is spent, or fires an odd or a legal event through Fire or
 * Drop. Check runs after every Act, and Fail throws with the last lines of the trail, so the first
 * broken rule ends the game.
 */
#include "tests/monkey/monkey.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>

#include "cards/card_table.h"
#include "core/player_side.h"

namespace qm::monkey {

namespace {

// Chances per action; the budget ends every game that the close box spares.
constexpr double kCloseChance = 0.002;
// A close is ten times likelier inside a wait (2%) than at the top level (0.2%).
constexpr double kCloseInWaitChance = 0.02;
constexpr double kCloseUnderBoxChance = 0.05;
constexpr double kOddChance = 0.1;
constexpr double kDropChance = 0.6;      // while a card is being dragged
constexpr double kEventsPendingChance = 0.05;  // an action inside a mere DoEvents
// The constructor draws the budget as kMinBudget + Below(1800), which gives 200 to 1999 actions.
constexpr int kMinBudget = 200, kMaxBudget = 2000;
// Each nested Act sits inside a handler that is waiting. Going past 64 levels fails the game.
constexpr int kMaxDepth = 64;        // nested waits, each inside a handler
constexpr int kMaxWindDowns = 200;   // attempts to close once the budget is spent
constexpr size_t kTrailLength = 40;

// These words are sent as FSCommand arguments. The list includes an empty word and a
// different-case variant.
constexpr std::array kWords = {"clicked", "march", "People", "Food", "Money", "", "CLICKED"};
// These texts are typed into editable controls. They include an empty text, a bare line break and
// a name the game does not know.
constexpr std::array kTexts = {"", "Gale", "Flood", "Thunder Storm", "Weeds", "Golem", "\r\n", "no such spell"};

bool Editable(const Control& c) {
  return c.Design.kind == ControlKind::ComboBox || (c.Design.kind == ControlKind::TextBox && !c.Design.readOnly);
}

// A text that is a whole number, read as one; nothing for any other text.
std::optional<long long> WholeNumber(const std::string& t) {
  // Texts longer than 18 characters are never read as numbers. from_chars rejects a leading '+' or
  // a failed parse, and a trailing "12a" fails the end check, so "-5" gives -5 but "12 " gives
  // nothing.
  if (t.empty() || t.size() > 18) return std::nullopt;
  long long v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return v;
}

const char* KindName(EventKind k) {
  switch (k) {
    case EventKind::Click: return "click";
    case EventKind::MouseDown: return "press";
    case EventKind::DragDrop: return "drop";
    case EventKind::GotFocus: return "focus";
    case EventKind::Change: return "type";
    case EventKind::FSCommand: return "fs";
    default: return "event";
  }
}

constexpr std::array kPlayerEvents = {EventKind::Click, EventKind::MouseDown, EventKind::GotFocus,
                                      EventKind::Change, EventKind::FSCommand};

}  // namespace

// The header declares rng_ before budget_, so rng_ is already seeded when Below draws the budget
// here.
Monkey::Monkey(uint64_t seed)
    : seed_(seed), rng_(seed), budget_(kMinBudget + Below(kMaxBudget - kMinBudget)) {}

// n must be at least 1. Callers that pass sizes guard them with std::max(1, …).
int Monkey::Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
bool Monkey::Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
double Monkey::Rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }

void Monkey::Note(std::string line) {
  // Each line is prefixed with the action count at the time it is noted. Only the latest 40 lines
  // are kept.
  trail_.push_back(std::to_string(actions_) + ": " + std::move(line));
  if (trail_.size() > kTrailLength) trail_.pop_front();
}

std::string Monkey::Trail() const {
  std::string out = "seed " + std::to_string(seed_) + ", action " + std::to_string(actions_) +
                    " (replay: QUILLMERE_MONKEY_SEED=" + std::to_string(seed_) + "); last actions:\n";
  for (const std::string& line : trail_) out += "  " + line + "\n";
  return out;
}

void Monkey::Fail(const std::string& what) const { throw MonkeyFault(what + "\n" + Trail()); }

void Monkey::Play() {
  Note("start");
  StartUp(game_);
  // started_ is set only after StartUp, so DoEvents calls made during start-up do not act and
  // Check stays silent.
  started_ = true;
  Check();
  while (!game_.Closed) Act();
}

// --- what the platform is asked ---------------------------------------------

void Monkey::MsgBox(const std::string& text) {
  Note("msgbox " + text.substr(0, 40));
  if (game_.Closed) return;
  // A box counts as an action. Once the budget is spent, every box is answered with OK.
  ++actions_;
  // Under a box the player can press OK or close the window, nothing else.
  if (actions_ <= budget_ && Chance(kCloseUnderBoxChance)) {
    Note("close under the box");
    // ClosedUnderBox is recorded only when RequestClose reports the close as accepted.
    reached_.ClosedUnderBox |= RequestClose(game_);
  } else {
    Note("ok");
  }
}

void Monkey::DoEvents() {
  // Only 5% of these calls act, and only after start-up and within the budget.
  if (started_ && actions_ <= budget_ && Chance(kEventsPendingChance)) Act();
}

void Monkey::WaitEvents() {
  // Every wait must offer a way out before the monkey acts inside it.
  CheckWaitCanEnd();
  Act();
}

// --- the player's actions ----------------------------------------------------

void Monkey::Act() {
  if (game_.Closed) return;
  // Fail throws, so depth_ is left raised. The game ends there anyway.
  if (++depth_ > kMaxDepth) Fail("the game's waits nest without end");
  ++actions_;
  if (actions_ > budget_) {
    WindDown();
  } else if (const bool waiting = depth_ > 1; Chance(waiting ? kCloseInWaitChance : kCloseChance)) {
    Note("close");
    reached_.ClosedInWait |= RequestClose(game_) && waiting;
  } else if (Chance(kOddChance)) {
    Odd();
  } else {
    Legal();
  }
  --depth_;
  // Check runs after nested actions too, so a rule broken inside a wait is caught at once.
  Check();
}

std::vector<Monkey::Reach> Monkey::Reachable(bool includeMenu) {
  std::vector<Reach> out;
  for (Control* c : game_.w.All()) {
    // Hidden controls are skipped. Menu items are skipped unless includeMenu is set.
    if (!c->ShownOnScreen() || (!includeMenu && c->Design.kind == ControlKind::MenuItem)) continue;
    for (EventKind k : kPlayerEvents)
      if (FindHandler(*c, k) != nullptr) out.push_back({c, k});
  }
  return out;
}

// Something a player can do to what is on the screen; buttons and movies,
// which move the game on, more often than the rest.
void Monkey::Legal() {
  // While a drag is pending, 60% of legal actions drop it on a shown control that is neither a
  // menu nor a menu item.
  if (game_.Dragging != nullptr && Chance(kDropChance)) {
    std::vector<Control*> shown;
    for (Control* c : game_.w.All())
      if (c->ShownOnScreen() && c->Design.kind != ControlKind::Menu && c->Design.kind != ControlKind::MenuItem)
        shown.push_back(c);
    return Drop(*shown[static_cast<size_t>(Below(static_cast<int>(shown.size())))], true);
  }
  // Menu items are offered in 2% of calls.
  const std::vector<Reach> reach = Reachable(Chance(0.02));
  if (reach.empty()) Fail("nothing on the screen takes the player's input");
  std::vector<int> weights;
  for (const Reach& r : reach)
    weights.push_back(r.control->Design.kind == ControlKind::Button ? 6 : r.kind == EventKind::FSCommand ? 3 : 1);
  std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
  const Reach& r = reach[pick(rng_)];
  Fire(*r.control, r.kind);
}

// What a toolkit might still deliver: any event to any control, hidden ones
// included, and a drop anywhere.
void Monkey::Odd() {
  // The target is drawn from every control, hidden ones included.
  ++odd_;
  const std::vector<Control*> all = game_.w.All();
  Control& c = *all[static_cast<size_t>(Below(static_cast<int>(all.size())))];
  // A pending drag is dropped on the chosen control 30% of the time, and the trail marks it
  // "(odd)".
  if (game_.Dragging != nullptr && Chance(0.3)) return Drop(c, false);
  Fire(c, kPlayerEvents[static_cast<size_t>(Below(static_cast<int>(kPlayerEvents.size())))]);
}

void Monkey::Fire(Control& c, EventKind kind) {
  EventArgs a;
  std::string detail;
  switch (kind) {
    case EventKind::MouseDown:
      // Clearing Dragging first lets the press handler start a fresh drag.
      game_.Dragging = nullptr;  // a new press ends any drag left pending
      a.X = std::uniform_real_distribution<double>(0.0, std::max(1.0, c.Width))(rng_);
      a.Y = std::uniform_real_distribution<double>(0.0, std::max(1.0, c.Height))(rng_);
      // Coordinates are drawn in [0, max(1, size)) and then truncated to whole numbers. A width of
      // 0.5 always gives X = 0.
      a.X = static_cast<double>(static_cast<long long>(a.X));
      a.Y = static_cast<double>(static_cast<long long>(a.Y));
      detail = " " + std::to_string(static_cast<long long>(a.X)) + " " + std::to_string(static_cast<long long>(a.Y));
      break;
    case EventKind::FSCommand:
      a.Command = kWords[static_cast<size_t>(Below(static_cast<int>(kWords.size())))];
      detail = " " + a.Command;
      break;
    case EventKind::Change:
      if (Editable(c)) {
        c.Text = kTexts[static_cast<size_t>(Below(static_cast<int>(kTexts.size())))];
        // One time in ten, the text becomes a run of 0 to 399 'x' characters instead.
        if (Chance(0.1)) c.Text.assign(static_cast<size_t>(Below(400)), 'x');
        detail = " \"" + c.Text.substr(0, 20) + "\"";
      }
      break;
    case EventKind::Click:
      // Clicking a combo box with items first selects one of them as its text.
      if (c.Design.kind == ControlKind::ComboBox && !c.Items.empty()) {
        c.Text = c.Items[static_cast<size_t>(Below(static_cast<int>(c.Items.size())))];
        detail = " \"" + c.Text + "\"";
      }
      break;
    default: break;
  }
  Note(std::string(KindName(kind)) + " " + c.FullName() + (c.ShownOnScreen() ? "" : " (hidden)") + detail);
  Raise(game_, c, kind, a);
}

void Monkey::Drop(Control& target, bool inside) {
  // The dragged control is taken and Dragging is cleared before the drop handler runs. Both
  // callers reach here only with a drag pending, so source is non-null.
  Control* source = std::exchange(game_.Dragging, nullptr);
  EventArgs a;
  a.Source = source;
  a.X = static_cast<double>(Below(std::max(1, static_cast<int>(target.Width))));
  a.Y = static_cast<double>(Below(std::max(1, static_cast<int>(target.Height))));
  Note("drop " + source->FullName() + " on " + target.FullName() + (inside ? "" : " (odd)") + " " +
       std::to_string(static_cast<int>(a.X)) + " " + std::to_string(static_cast<int>(a.Y)));
  // The hand is checked only when Raise reports true.
  if (!Raise(game_, target, EventKind::DragDrop, a)) return;
  const PlayerSide two = SideOf(game_, 2);
  // Player 2's hand is checked for drops on player 2's deal panel or cards. Every other target,
  // unrelated controls included, checks player 1.
  CheckHandRebuilt(&target == &two.DealPanel || game_.w.ArrayOf(target) == &two.Cards ? 2 : 1);
}

// A drop rebuilds the hand list of the player whose panel or card it lands on: the cards in the hand in
// ascending order, each in its own slot.
void Monkey::CheckHandRebuilt(int player) {
  const PlayerSide side = SideOf(game_, player);
  const auto& state = side.CardState;
  const auto& hand = side.Hand;
  int slot = 1;
  // Cards held are walked in ascending order into consecutive slots. If cards 3 and 7 are held,
  // Hand(1) must be 3 and Hand(2) must be 7. Slots past the last held card are not checked.
  for (int card = 1; card <= kCardCount && slot <= 12; ++card) {
    if (state(card) != 1) continue;
    if (hand(slot).Num() != card)
      Fail("after the drop, Hand" + std::to_string(player) + "(" + std::to_string(slot) + ") holds \"" +
           hand(slot).Text() + "\", not card " + std::to_string(card));
    ++slot;
  }
}

// The budget is spent: close, and where closing is refused, end what waits.
void Monkey::WindDown() {
  // More than 200 refused closes fail the game.
  if (++windDowns_ > kMaxWindDowns) Fail("the window would not close");
  Note("close (budget spent)");
  // When a close is refused, the monkey answers what the game waits for and then tries again on
  // the next Act.
  if (!RequestClose(game_)) AnswerWait();
}

void Monkey::AnswerWait() {
  Form& w = game_.w;
  // The order is the spell's Continue button, then the earth-tide movie, then the kingdom chooser,
  // and otherwise a legal action.
  if (w.SpellContinue.ShownOnScreen()) return Fire(w.SpellContinue, EventKind::Click);
  if (w.SpellEarthTideEffect.ShownOnScreen()) {
    EventArgs a;
    a.Command = "clicked";
    Note("fs SpellEarthTideEffect clicked");
    // This is raised directly with the fixed command "clicked" rather than a random word from
    // Fire.
    Raise(game_, w.SpellEarthTideEffect, EventKind::FSCommand, a);
    return;
  }
  if (w.ChooseK.ShownOnScreen()) return Fire(w.ChooseK, EventKind::MouseDown);
  Legal();
}

// --- the rules checked after every action -----------------------------------

void Monkey::Check() {
  if (!started_) return;
  GameState& s = game_.s;
  const Form& w = game_.w;
  // The reached flags only ever turn on. A Kingdom visit counts only while EndTurn is hidden.
  reached_.Winter |= s.CurrentSeason == 4 && w.Deal1.ShownOnScreen();
  reached_.Kingdom |= w.Kingdom.ShownOnScreen() && !w.EndTurn.Visible;
  reached_.GameOver |= w.GameOver.ShownOnScreen();
  for (int player : {1, 2}) {
    const std::string who = std::to_string(player);
    const PlayerSide side = SideOf(game_, player);
    const auto& deck = side.Deck;
    const auto& state = side.CardState;
    const auto& hand = side.Hand;
    std::array<bool, kCardCount + 1> seen{};
    int inHand = 0;
    // Deck positions must hold each card from 1 to kCardCount exactly once. CardState is indexed
    // by card and must stay within -1..1, and at most 12 cards may have state 1.
    for (int i = 1; i <= kCardCount; ++i) {
      const int card = deck(i);
      if (card < 1 || card > kCardCount || seen[static_cast<size_t>(card)])
        Fail("Deck" + who + " is no longer a permutation of the cards (position " + std::to_string(i) +
             " holds " + std::to_string(card) + ")");
      seen[static_cast<size_t>(card)] = true;
      if (state(i) < -1 || state(i) > 1)
        Fail("CardState" + who + "(" + std::to_string(i) + ") is " + std::to_string(state(i)));
      inHand += state(i) == 1;
    }
    if (inHand > 12) Fail("player " + who + " holds " + std::to_string(inHand) + " cards");
    // Between rebuilds the list may be out of date, but it names cards.
    for (int slot = 1; slot <= 12; ++slot) {
      const int card = hand(slot).Num();
      if (!hand(slot).IsBlank() && (!hand(slot).IsNumber() || card < 1 || card > kCardCount))
        Fail("Hand" + who + "(" + std::to_string(slot) + ") holds \"" + hand(slot).Text() + "\"");
    }
  }
  // Text in non-editable controls that reads as a whole number must fit int16_t. "-32768" passes
  // and "40000" fails. Editable controls are skipped because they show what the monkey typed.
  for (const Control* c : game_.w.All()) {
    if (Editable(*c)) continue;  // the player's own typing
    if (std::optional<long long> v = WholeNumber(c->Text);
        v && (*v < std::numeric_limits<int16_t>::min() || *v > std::numeric_limits<int16_t>::max()))
      Fail(c->FullName() + " shows " + c->Text + ", beyond any figure of the game");
  }
}

// The game waits for the player: something on the screen must be able to
// end the wait, or only the close box is left.
void Monkey::CheckWaitCanEnd() {
  const GameState& s = game_.s;
  const Form& w = game_.w;
  bool canEnd = false;
  // Only two waits are recognised: SpellBusy 1, ended by Continue or the earth-tide movie, and
  // ChosenKingdom -1, ended by the chooser. A wait in any other state fails.
  if (s.SpellBusy == 1) canEnd = w.SpellContinue.ShownOnScreen() || w.SpellEarthTideEffect.ShownOnScreen();
  if (s.ChosenKingdom == -1) canEnd = canEnd || w.ChooseK.ShownOnScreen();
  if (!canEnd)
    Fail("the game waits (SpellBusy " + std::to_string(s.SpellBusy) + ", ChosenKingdom " +
         std::to_string(s.ChosenKingdom) + ") with nothing on the screen to end the wait");
}

}  // namespace qm::monkey
