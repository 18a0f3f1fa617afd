/*
 * Tests the kingdom phase, where both players' cast spells are played one at a time.
 * FillSpellQueue rebuilds SpellQueue from CastList1 and CastList2 row by row. PlayOutSpells then
 * plays from QueuePos, showing each spell's box and waiting for Continue before the next; at the
 * end EndTurn shows, both marches restart, and army factors and bonuses reset. Each wait runs one
 * queued platform action, so an empty Actions list afterwards shows every Continue pushed was
 * used. Playback also ends at a blank name, at kQueueEnd, or when the window closes.
 */
#include "spells/kingdom_phase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events.h"
#include "support/spell_waits.h"

namespace qm {
namespace {

// Both kingdoms start from these figures, and the tens make each spell's gain or loss easy to
// read.
constexpr KingdomState kTen{.Army = 2, .ArmyFactor = 3, .ArmyBonus = 4, .People = 10,
                            .Weapons = 10, .Grain = 10, .Wealth = 10};

struct KingdomPhaseTest : test::GameFixture, ::testing::Test {
  void SetUp() override {
    s.GameMode = 1;
    s.CurrentSeason = 2;
    s.KingdomState1 = kTen;
    s.KingdomState2 = kTen;
    w.Kingdom.Visible = true;
  }
  // The queue as "name/code" texts, position 1 up to its first empty name.
  std::vector<std::string> Queue() {
    std::vector<std::string> out;
    // Listing stops at the first blank name, so entries after a gap are not shown.
    for (int k = 1; k <= kQueueSize && !s.SpellQueue(k).Name.IsBlank(); ++k)
      out.push_back(s.SpellQueue(k).Name.Text() + "/" + s.SpellQueue(k).CasterCode.Text());
    return out;
  }
  void Continues(int n) {
    // Each pushed action answers one wait with a Continue click.
    for (int i = 0; i < n; ++i) platform.Actions.push_back([this] { test::ClickContinue(game); });
  }
};

TEST_F(KingdomPhaseTest, QueueTakesTheListsRowByRowPlayerOneFirst) {
  for (int r : {18, 19, 20}) s.CastList1(r) = {"One" + std::to_string(r), "05"};
  for (int r : {16, 17, 18, 19, 20}) s.CastList2(r) = {"Two" + std::to_string(r), "03"};
  s.SpellQueue(50) = {"Gale", 1};  // left from an earlier turn
  FillSpellQueue(game);
  // Rows 16 and 17 hold only player 2's spells; from row 18 on, player 1's spell comes before
  // player 2's in each row. List 1's keys become code 1 and list 2's become code 3 in mode 1.
  EXPECT_EQ(Queue(), (std::vector<std::string>{"Two16/3", "Two17/3", "One18/1", "Two18/3",
                                               "One19/1", "Two19/3", "One20/1", "Two20/3"}));
  // The entry left at position 50 was cleared, as was every other position past the eight filled.
  for (int k = 9; k <= kQueueSize; ++k) {
    EXPECT_TRUE(s.SpellQueue(k).Name.IsBlank()) << k;
    EXPECT_TRUE(s.SpellQueue(k).CasterCode.IsBlank()) << k;
  }
}

TEST_F(KingdomPhaseTest, CasterCodesComeFromTheOrderKeyAndTheMode) {
  s.CastList1(1) = {"Rogue1", -1};
  s.CastList1(2) = {"Spy1", "00"};
  s.CastList1(3) = {"Test1", 1};
  s.CastList1(4) = {"Bare1", ""};
  s.CastList2(1) = {"Rogue2", -1};
  s.CastList2(2) = {"Gale2", "05"};
  s.CastList2(3) = {"Text2", "-1"};
  s.GameMode = 1;
  FillSpellQueue(game);
  // A key of -1, as a number or as text, gives -1 for player 1 and -2 for player 2. Any other key,
  // blank included, gives 1 for player 1, and for player 2 gives 3 in mode 1 but 2 in mode 0, as
  // Gale2 shows below.
  EXPECT_EQ(Queue(), (std::vector<std::string>{"Rogue1/-1", "Rogue2/-2", "Spy1/1", "Gale2/3",
                                               "Test1/1", "Text2/-2", "Bare1/1"}));
  s.GameMode = 0;
  FillSpellQueue(game);
  EXPECT_EQ(Queue(), (std::vector<std::string>{"Rogue1/-1", "Rogue2/-2", "Spy1/1", "Gale2/2",
                                               "Test1/1", "Text2/-2", "Bare1/1"}));
  EXPECT_TRUE(s.SpellQueue(1).CasterCode.IsNumber());
}

TEST_F(KingdomPhaseTest, NoSpellsEndsAtOnceWithMarchesStartedAndFiguresReset) {
  w.EndTurn.Visible = false;
  w.player1March.Playing = false;
  w.player1March.FrameNum = 40;
  PlayOutSpells(game);
  EXPECT_TRUE(w.EndTurn.Visible);
  // Position 1 is blank but still counts as played, so QueuePos ends at 2.
  EXPECT_EQ(s.QueuePos, 2);  // position 1 played, though empty
  for (const Control* m : {&w.player1March, &w.Player2march}) {
    EXPECT_EQ(m->Width, 735);
    EXPECT_EQ(m->Height, 855);
    EXPECT_EQ(m->Movie, "/opt/quillmere/work/march.swf");
    EXPECT_EQ(m->FrameNum, 1);
    EXPECT_TRUE(m->Playing);
    EXPECT_TRUE(m->Visible);
  }
  EXPECT_EQ(w.player1March.Left, 120);
  EXPECT_EQ(w.player1March.Top, 4080);
  EXPECT_EQ(w.Player2march.Left, 9600);
  EXPECT_EQ(w.Player2march.Top, 120);
  for (const KingdomState* k : {&s.KingdomState1, &s.KingdomState2}) {
    EXPECT_EQ(k->ArmyFactor, 1);
    EXPECT_EQ(k->ArmyBonus, 0);
    // Army itself stays at 2; only factor and bonus go back to 1 and 0.
    EXPECT_EQ(k->Army, 2);
  }
}

TEST_F(KingdomPhaseTest, EachBoxWaitsForContinueWithThePositionMovedOn) {
  s.CastList1(20) = {"Rich Earth", "05"};
  s.CastList2(20) = {"Torches", "01"};
  std::vector<int16_t> positions;
  platform.Actions.push_back([&] {
    // QueuePos has already moved past the spell whose box is waiting: it reads 2 during the first
    // box and 3 during the second.
    positions.push_back(s.QueuePos);
    EXPECT_EQ(w.SpellName.Text, "Player1 casts \r\nRich Earth");
    EXPECT_FALSE(w.EndTurn.Visible);
    // Rich Earth's 3 grain is added before its box waits, not after Continue.
    EXPECT_EQ(s.KingdomState1.Grain, 13);
    test::ClickContinue(game);
  });
  platform.Actions.push_back([&] {
    positions.push_back(s.QueuePos);
    EXPECT_EQ(w.SpellName.Text, "Player2 casts \r\nTorches");
    test::ClickContinue(game);
  });
  w.EndTurn.Visible = true;  // left from an earlier turn
  PlayOutSpells(game);
  EXPECT_EQ(positions, (std::vector<int16_t>{2, 3}));
  EXPECT_TRUE(platform.Actions.empty());
  EXPECT_FALSE(w.SpellBox.Visible);
  EXPECT_EQ(s.SpellBusy, 0);
  // Torches from list 2 plays as caster 3 and adds 1 wealth to player 2, taking it from 10 to 11.
  EXPECT_EQ(s.KingdomState2.Wealth, 11);
  EXPECT_TRUE(w.EndTurn.Visible);
}

TEST_F(KingdomPhaseTest, ASecondTurnPlaysOnlyItsOwnSpells) {
  const char* first1[] = {"Rich Earth", "Torches", "Harvest"};
  const char* first2[] = {"Fair", "Weeds", "Metal Forge"};
  for (int i = 0; i < 3; ++i) {
    s.CastList1(18 + i) = {first1[i], "01"};
    s.CastList2(18 + i) = {first2[i], "01"};
  }
  Continues(6);
  PlayOutSpells(game);
  ASSERT_TRUE(platform.Actions.empty());
  // Six spells at positions 1 to 6 leave QueuePos at 7.
  EXPECT_EQ(s.QueuePos, 7);

  for (int r = 1; r <= 20; ++r) s.CastList1(r) = s.CastList2(r) = CastEntry{"", ""};
  s.CastList1(19) = {"Discover Mines", "07"};
  s.CastList1(20) = {"Control Weather", "06"};
  s.CastList2(19) = {"Spoilage", "07"};
  s.CastList2(20) = {"Shatter Steel", "06"};
  s.KingdomState1 = kTen;
  s.KingdomState2 = kTen;
  Continues(4);
  PlayOutSpells(game);
  EXPECT_TRUE(platform.Actions.empty());  // four boxes, no more
  EXPECT_EQ(s.QueuePos, 5);
  // Refilling blanked positions 5 and 6 left over from the first turn, so the second playback
  // stops after four spells.
  EXPECT_TRUE(s.SpellQueue(5).Name.IsBlank());
  // Only this turn's four: mines +4 gold and weather +4 grain for player 1,
  // spoilage -5 grain and broken steel -3 weapons from player 1 by the computer.
  EXPECT_EQ(s.KingdomState1.Wealth, 14);
  EXPECT_EQ(s.KingdomState1.Grain, 9);
  EXPECT_EQ(s.KingdomState1.Weapons, 7);
  EXPECT_EQ(s.KingdomState2.Grain, 10);
  EXPECT_EQ(s.KingdomState2.Wealth, 10);
}

TEST_F(KingdomPhaseTest, PlaybackStopsAtPositionSeventyEight) {
  // Something that happens between two spells fills the whole queue.
  platform.OnDoEvents = [this] {
    if (s.QueuePos != 2) return;
    // Positions 2 to 77 get Sight and 78 to 80 get Rich Earth, so player 1's grain stays at 10
    // only if playback stops at kQueueEnd.
    for (int k = 2; k < kQueueEnd; ++k) s.SpellQueue(k) = {"Sight", 1};
    for (int k = kQueueEnd; k <= kQueueSize; ++k) s.SpellQueue(k) = {"Rich Earth", 1};
  };
  s.CastList1(20) = {"Spy", "00"};
  PlayOutSpells(game);
  EXPECT_EQ(s.QueuePos, kQueueEnd);
  EXPECT_EQ(s.KingdomState1.Grain, 10);  // 78 to 80 never played
  EXPECT_FALSE(w.SpellBox.Visible);
  EXPECT_TRUE(w.EndTurn.Visible);
  // With kQueueEnd at 78, this is 76 calls.
  EXPECT_EQ(platform.DoEventsCalls, kQueueEnd - 2);
}

TEST_F(KingdomPhaseTest, ANameBlankedAheadEndsThePlayback) {
  s.CastList1(20) = {"Rich Earth", "05"};
  s.CastList2(20) = {"Weeds", "04"};
  s.CastList2(19) = {"Torches", "01"};
  s.CastList1(19) = {"Harvest", "01"};
  // Queue: Harvest, Torches, Rich Earth, Weeds. While Torches waits, the
  // entry after the next is blanked.
  platform.Actions.push_back([this] { test::ClickContinue(game); });
  platform.Actions.push_back([this] {
    // Blanking position 4 while Torches at position 2 waits ends playback after Rich Earth at 3,
    // leaving QueuePos at 4.
    s.SpellQueue(4).Name = "";
    test::ClickContinue(game);
  });
  Continues(1);
  PlayOutSpells(game);
  EXPECT_TRUE(platform.Actions.empty());
  EXPECT_EQ(s.QueuePos, 4);
  EXPECT_EQ(s.KingdomState1.Grain, 15);  // harvest and rich earth
  EXPECT_EQ(s.KingdomState2.Grain, 10);  // no weeds
  EXPECT_TRUE(w.EndTurn.Visible);
}

TEST_F(KingdomPhaseTest, ClosingDuringAWaitEndsThePlayback) {
  s.CastList1(20) = {"Rich Earth", "05"};
  s.CastList2(20) = {"Torches", "01"};
  platform.Actions.push_back([this] { EXPECT_TRUE(RequestClose(game)); });
  PlayOutSpells(game);
  EXPECT_TRUE(game.Closed);
  // A close during the first box's wait sets QueuePos to 79, past kQueueEnd, so nothing more is
  // played.
  EXPECT_EQ(s.QueuePos, 79);
  EXPECT_EQ(s.KingdomState2.Wealth, 10);  // Torches never played
}

TEST_F(KingdomPhaseTest, ARefusedCloseStillEndsThePlayback) {
  s.CastList1(20) = {"Gale", "05"};
  s.CastList2(20) = {"Torches", "01"};
  platform.Actions.push_back([this] { EXPECT_FALSE(RequestClose(game)); });
  PlayOutSpells(game);
  EXPECT_FALSE(game.Closed);
  // The refused close shows this message once, and playback still ends without playing Torches.
  EXPECT_EQ(platform.Boxes, (std::vector<std::string>{"Please click on active spells, and then exit."}));
  EXPECT_EQ(s.KingdomState2.Wealth, 10);
  EXPECT_TRUE(w.EndTurn.Visible);
}

TEST_F(KingdomPhaseTest, AWaitEndsWhenTheWindowHasGoneWhateverTheFlag) {
  s.CastList1(20) = {"Rich Earth", "05"};
  platform.Actions.push_back([this] { game.Closed = true; });
  PlayOutSpells(game);
  // The wait ended on game.Closed alone, without Continue, so SpellBusy stays 1, unlike the 0 left
  // after a normal playback.
  EXPECT_EQ(s.SpellBusy, 1);
  EXPECT_TRUE(platform.Actions.empty());
}

TEST_F(KingdomPhaseTest, NextSpellHidesTheWhirlwindPromptsAndKeepsWithinTheQueue) {
  w.WindMsg.Visible = true;
  w.WindMsgP.Visible = true;
  s.SpellQueue(kQueueSize) = {"Torches", 3};
  s.QueuePos = 85;
  Continues(1);
  // QueuePos 85 lies past the queue, yet the last entry, Torches by caster 3, is played and
  // QueuePos becomes kQueueSize + 1.
  PlayNextSpell(game);
  EXPECT_FALSE(w.WindMsg.Visible);
  EXPECT_FALSE(w.WindMsgP.Visible);
  EXPECT_EQ(s.KingdomState2.Wealth, 11);
  EXPECT_EQ(s.QueuePos, kQueueSize + 1);
  EXPECT_TRUE(platform.Actions.empty());
}

}  // namespace
}  // namespace qm
