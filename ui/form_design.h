/*
 * Describes every control once in the X-macro QUILLMERE_CONTROLS, which form.h and form.cpp expand
 * to declare, number, build, attach and look up each control, so one added row reaches all of them
 * together. A row's place in the list fixes its control number, and because Attach appends to the
 * parent's children, the sibling order of rows becomes stacking order directly. Each design
 * argument is wrapped in parentheses so that the commas inside its braces do not split the macro's
 * arguments. The item tables and the helpers in namespace design supply the combo lists and the
 * repeated boxes, buttons and arrows.
 */
#pragma once
// The window's design, written once: every control of the form with its place,
// size, caption, first visibility and look. Rows are in stacking order among
// siblings, topmost first, and every parent comes before its children.
//
// Columns: X(name, parent, design). Places and sizes in twips on the parent.
#include "ui/control.h"

namespace qm {

// Combo1's eleven entries in display order; ApplyDesign copies items up to the nullptr, which
// Design::items needs as its end mark.
inline constexpr const char* kCombo1Items[] = {
    "Tornado", "Thunder Storm", "City Burning", "Earth Tide", "Rain", "Flood", "Golem",
    "Iron Knight", "Whirlwind", "Heavy Rain Storm", "Flash Flood", nullptr};
// Combo2's nineteen entries, null-terminated the same way.
inline constexpr const char* kCombo2Items[] = {
    "Breeze", "Gale", "Persistent Winds", "Blizzard", "Mice in the Granary", "Tangle Vine",
    "Dense Forest", "Branch Soldier", "Create Moats and Wetlands", "Forest Fire", "Forge Fire",
    "Granary Burning", "Wall of Fire", "Drought", "Fortify", "Mountain", "Earthquake",
    "Walls of Steel", "Snow Storm", nullptr};
// Combo3's 29 entries, null-terminated; ApplyDesign keeps them in this order and spelling.
inline constexpr const char* kCombo3Items[] = {
    "Wind Vortex", "Wind Erodes Earth", "Control Weather", "Wood Feeds Fire", "Wood Blocks Air",
    "Weeds", "Quicken Growth", "Wooden Arrows", "Woodland Aid", "Water Nourishes Wood",
    "Water Extinguishes Fire", "Abundant Stream", "Spoilage", "Torches", "Harden Earth",
    "Lightning Rod", "Fire produces Ash", "Earth produces Metal", "Metal supports Water",
    "Fire Melts Metal", "Earth Stops Water", "Metal cuts wood", "Fire In the Hearts",
    "Rich Earth", "Discover Mines", "Gold in the Rivers", "Metal Forge", "Discover Mines",
    "Shatter Steel", nullptr};

// Text1's design caption. Only the pointer goes into the row, and ApplyDesign copies the
// characters into Control::Text when a Form is built.
extern const char* const kInstructionsText;

namespace design {
using K = ControlKind;
// 0xFFFFFF is white as 0xRRGGBB; kDefaultColor is 0xFFFFFFFF, so only the top byte separates a
// chosen white from no colour at all.
inline constexpr unsigned kWhite = 0xFFFFFF;
// Zero is a real colour here, not a blank: only kDefaultColor leaves the toolkit's own. Label3
// takes it and Label2 takes kWhite.
inline constexpr unsigned kBlack = 0x000000;

// A read-only, borderless figure box.
constexpr Design Figure(double l, double t, double w, double h, double font, Align a = Align::Left) {
  // Used by the trading post's figures at font 24, centred, and by the kingdom's factor panels at
  // font 18, left-aligned. The caption stays empty for the game to fill. Designated initialisers
  // must follow Design's member order, so .visible sits between .height and .font.
  Design d{.kind = K::TextBox, .left = l, .top = t, .width = w, .height = h, .visible = true,
           .font = font, .align = a, .border = false, .readOnly = true};
  return d;
}
// Every button row states its visibility. Continue, both Casts of the deal panels, ReCast, End
// Turn, Spell Test, players1 and the spy buttons start hidden; Proceed, the trading post's Done,
// Main Menu and stest's Cast start shown. A shown button inside a hidden panel still stays off
// screen by Control::ShownOnScreen.
constexpr Design Button(double l, double t, double w, double h, const char* text, bool visible) {
  // Font and alignment keep the Design defaults, 8.25 and Left.
  return Design{.kind = K::Button, .left = l, .top = t, .width = w, .height = h, .text = text,
                .visible = visible};
}
// A 480 by 480 twip square for the trading post's arrows on postpic; of the eight arrow rows, only
// ptog passes false.
constexpr Design Arrow(double l, double t, bool visible = true) {
  // No picW or picH is given, so both stay 0, unlike the picture panels that set them.
  return Design{.kind = K::Picture, .left = l, .top = t, .width = 480, .height = 480,
                .visible = visible};
}
}  // namespace design

// clang-format off
#define QUILLMERE_CONTROLS(X) \
  X(filedo, Form1, (Design{.kind = design::K::Menu, .text = "&File", .visible = true})) \
  X(exitdo, filedo, (Design{.kind = design::K::MenuItem, .text = "E&xit", .visible = true})) \
  \
  X(stest, Form1, (Design{.left = 3600, .top = 1440, .width = 5295, .height = 4935})) \
  X(Label5, stest, (Design{.kind = design::K::Label, .left = 600, .top = 240, .width = 1935, .height = 615, .text = "Spell Test", .visible = true, .font = 13.5, .bold = true})) \
  X(Label6, stest, (Design{.kind = design::K::Label, .left = 3360, .top = 0, .width = 1695, .height = 1215, .text = "Use the combo box to select a spell the proper name will appear in the textbox below. Click Cast  when ready.", .visible = true})) \
  X(Label7, stest, (Design{.kind = design::K::Label, .left = 240, .top = 1200, .width = 735, .height = 255, .text = "Must See", .visible = true})) \
  X(Combo1, stest, (Design{.kind = design::K::ComboBox, .left = 1440, .top = 1200, .width = 2055, .height = 315, .visible = true, .items = kCombo1Items})) \
  X(Label8, stest, (Design{.kind = design::K::Label, .left = 240, .top = 1800, .width = 735, .height = 495, .text = "Well I Tried : )", .visible = true})) \
  X(Combo2, stest, (Design{.kind = design::K::ComboBox, .left = 1440, .top = 1920, .width = 2055, .height = 315, .visible = true, .items = kCombo2Items})) \
  X(Label9, stest, (Design{.kind = design::K::Label, .left = 120, .top = 2640, .width = 1215, .height = 975, .text = "There are 88 spells and the contest had a deadline what do you expect. ", .visible = true})) \
  X(Combo3, stest, (Design{.kind = design::K::ComboBox, .left = 1440, .top = 2880, .width = 2055, .height = 315, .visible = true, .items = kCombo3Items})) \
  X(TestSpell, stest, (Design{.kind = design::K::TextBox, .left = 960, .top = 3840, .width = 2895, .height = 375, .text = "Text2", .visible = true})) \
  X(Command4, stest, (design::Button(2160, 4320, 1095, 375, "Cast", true))) \
  \
  X(TradingPost, Form1, (Design{.left = 3600, .top = 1320, .width = 5310, .height = 5310, .back = design::kWhite, .picW = 350, .picH = 350})) \
  X(Label1, TradingPost, (Design{.kind = design::K::Label, .left = 1170, .top = 135, .width = 2940, .height = 555, .text = "Trading Post", .visible = true, .font = 24, .bold = true, .transparent = true})) \
  X(TradePlayer, TradingPost, (Design{.kind = design::K::Label, .left = 1185, .top = 645, .width = 2790, .height = 555, .text = "For Player ?", .visible = true, .font = 24, .bold = true, .transparent = true})) \
  X(TradeGrain, TradingPost, (design::Figure(2010, 2115, 1080, 555, 24, Align::Center))) \
  X(TradeWealth, TradingPost, (design::Figure(3615, 2130, 1080, 555, 24, Align::Center))) \
  X(TradeWeapons, TradingPost, (design::Figure(540, 3360, 1080, 555, 24, Align::Center))) \
  X(TradeWealth2, TradingPost, (design::Figure(2115, 3375, 1080, 555, 24, Align::Center))) \
  X(TradeGrain2, TradingPost, (design::Figure(3675, 3420, 1080, 555, 24, Align::Center))) \
  X(TradeDone, TradingPost, (design::Button(1875, 4320, 1425, 360, "Done", true))) \
  X(postpic, TradingPost, (Design{.left = 405, .top = 1335, .width = 4485, .height = 2820, .visible = true, .back = design::kWhite, .picW = 295, .picH = 137})) \
  X(TradePeople, postpic, (design::Figure(105, 780, 1080, 555, 24, Align::Center))) \
  X(gtop, postpic, (design::Arrow(840, 180))) \
  X(ptog, postpic, (design::Arrow(1320, 180, false))) \
  X(wtog, postpic, (design::Arrow(2520, 180))) \
  X(gtow, postpic, (design::Arrow(3030, 180))) \
  X(wealthtoweapon, postpic, (design::Arrow(840, 1485))) \
  X(weapontowealh, postpic, (design::Arrow(1335, 1485))) \
  X(graintowealth, postpic, (design::Arrow(2520, 1470))) \
  X(wealthtograin, postpic, (design::Arrow(3030, 1470))) \
  \
  X(GameOver, Form1, (Design{.left = 3480, .top = 1920, .width = 5415, .height = 3615})) \
  X(Label4, GameOver, (Design{.kind = design::K::Label, .left = 720, .top = 240, .width = 3855, .height = 735, .text = "Game Over", .visible = true, .font = 18, .bold = true, .align = Align::Center})) \
  X(Winner, GameOver, (Design{.kind = design::K::Label, .left = 480, .top = 1560, .width = 4335, .height = 615, .visible = true})) \
  X(Command2, GameOver, (design::Button(1800, 2880, 1815, 375, "Main Menu", true))) \
  \
  X(WindMsgP, Form1, (Design{.kind = design::K::TextBox, .left = 2040, .top = 960, .width = 2535, .height = 615, .text = "WindMsgP", .font = 13.5, .border = false, .readOnly = true})) \
  X(WindMsg, Form1, (Design{.kind = design::K::TextBox, .left = 4560, .top = 960, .width = 4695, .height = 615, .text = "Text1", .font = 13.5, .border = false, .readOnly = true})) \
  \
  X(SpellBox, Form1, (Design{.left = 3480, .top = 2040, .width = 5055, .height = 3255})) \
  X(SpellName, SpellBox, (Design{.kind = design::K::Label, .left = 0, .top = 240, .width = 4335, .height = 1095, .text = "Spell", .visible = true, .font = 18, .bold = true, .transparent = true})) \
  X(SpellDesc, SpellBox, (Design{.kind = design::K::Label, .left = 360, .top = 1560, .width = 4215, .height = 1215, .text = "Spell", .visible = true, .transparent = true})) \
  X(SpellContinue, SpellBox, (design::Button(1680, 2760, 1455, 375, "Continue", false))) \
  \
  X(Spelltest, Form1, (design::Button(360, 3600, 1095, 375, "Spell Test", false))) \
  X(Command1, Form1, (design::Button(360, 3000, 1095, 375, "players1", false))) \
  \
  X(SpyReport, Form1, (Design{.left = 3600, .top = 1200, .width = 4815, .height = 4815})) \
  X(Spy1Done, SpyReport, (design::Button(840, 3960, 1575, 375, "Return To Spells", false))) \
  X(Spy1Continue, SpyReport, (design::Button(2400, 3960, 1575, 375, "Continue", false))) \
  X(Spy2Done, SpyReport, (design::Button(1560, 4320, 1575, 375, "Done", false))) \
  X(SpyBook, SpyReport, (Design{.left = 0, .top = 0, .width = 4860, .height = 3900, .visible = true, .picW = 320, .picH = 256})) \
  X(SpyList, SpyBook, (Design{.kind = design::K::ListBox, .left = 600, .top = 480, .width = 1695, .height = 2175, .visible = true})) \
  \
  X(Autumn, Form1, (Design{.left = 2040, .top = 1680, .width = 6810, .height = 4500, .picW = 450, .picH = 296})) \
  X(AutumnText, Autumn, (Design{.kind = design::K::TextBox, .left = 480, .top = 2160, .width = 5775, .height = 1575, .visible = true, .readOnly = true, .multiLine = true})) \
  X(Command7, Autumn, (design::Button(2640, 3840, 1575, 375, "Proceed", true))) \
  X(Summer, Form1, (Design{.left = 2040, .top = 1680, .width = 6810, .height = 4515, .picW = 450, .picH = 297})) \
  X(SummerText, Summer, (Design{.kind = design::K::TextBox, .left = 480, .top = 2160, .width = 5775, .height = 1575, .visible = true, .readOnly = true, .multiLine = true})) \
  X(Command6, Summer, (design::Button(2640, 3840, 1575, 375, "Proceed", true))) \
  X(Winter, Form1, (Design{.left = 2040, .top = 1680, .width = 6825, .height = 4470, .picW = 451, .picH = 294})) \
  X(WinterText, Winter, (Design{.kind = design::K::TextBox, .left = 600, .top = 2160, .width = 5775, .height = 1575, .visible = true, .readOnly = true, .multiLine = true})) \
  X(Command8, Winter, (design::Button(2640, 3840, 1575, 375, "Proceed", true))) \
  X(Spring, Form1, (Design{.left = 2040, .top = 1680, .width = 6810, .height = 4515, .picW = 450, .picH = 297})) \
  X(SpringText, Spring, (Design{.kind = design::K::TextBox, .left = 480, .top = 2160, .width = 5775, .height = 1575, .visible = true, .readOnly = true, .multiLine = true})) \
  X(Command5, Spring, (design::Button(2640, 3840, 1575, 375, "Proceed", true))) \
  \
  X(MainMenu, Form1, (Design{.left = 0, .top = 120, .width = 11895, .height = 7695, .visible = true, .picW = 800, .picH = 600})) \
  X(Text1, MainMenu, (Design{.kind = design::K::TextBox, .left = 2520, .top = 1800, .width = 7095, .height = 5535, .text = kInstructionsText, .readOnly = true, .multiLine = true, .scrollBar = true})) \
  X(intro, MainMenu, (Design{.kind = design::K::Movie, .left = 0, .top = 0, .width = 12000, .height = 8500})) \
  \
  X(Deal1, Form1, (Design{.left = 0, .top = 120, .width = 11895, .height = 7935})) \
  X(CastSpell, Deal1, (design::Button(8760, 600, 1215, 495, "Cast", false))) \
  X(Recast1, Deal1, (design::Button(8760, 600, 1215, 495, "ReCast", false))) \
  X(player1SpellBook, Deal1, (Design{.left = 9000, .top = 3360, .width = 4860, .height = 3900, .picW = 320, .picH = 256})) \
  X(SpellBook1List, player1SpellBook, (Design{.kind = design::K::ListBox, .left = 600, .top = 480, .width = 1695, .height = 2175, .visible = true})) \
  \
  X(Kingdom, Form1, (Design{.left = 0, .top = 120, .width = 12060, .height = 9060, .picW = 800, .picH = 600})) \
  X(EndTurn, Kingdom, (design::Button(7800, 240, 1695, 375, "End Turn", false))) \
  X(ChooseK, Kingdom, (Design{.left = 1560, .top = 1200, .width = 9660, .height = 5745, .picW = 640, .picH = 379})) \
  X(lblSpellName, ChooseK, (Design{.kind = design::K::Label, .left = 2400, .top = 945, .width = 4875, .height = 555, .text = "Spell Name", .visible = true, .font = 24, .bold = true, .align = Align::Center, .transparent = true})) \
  X(SpellEarthTideEffect, Kingdom, (Design{.kind = design::K::Movie, .left = 675, .top = 1180, .width = 5365, .height = 3088})) \
  X(Label3, Kingdom, (Design{.kind = design::K::Label, .left = 840, .top = 4440, .width = 1335, .height = 375, .text = "Player 1", .visible = true, .font = 13.5, .bold = true, .transparent = true, .fore = design::kBlack})) \
  X(Label2, Kingdom, (Design{.kind = design::K::Label, .left = 10320, .top = 480, .width = 1335, .height = 375, .text = "Player 2", .visible = true, .font = 13.5, .bold = true, .transparent = true, .fore = design::kWhite})) \
  X(player1March, Kingdom, (Design{.kind = design::K::Movie, .left = 120, .top = 4080, .width = 855, .height = 735, .visible = true})) \
  X(Player2march, Kingdom, (Design{.kind = design::K::Movie, .left = 9600, .top = 120, .width = 855, .height = 735, .visible = true})) \
  X(Player2Factors, Kingdom, (Design{.left = 120, .top = 4800, .width = 1935, .height = 3495, .visible = true, .back = design::kWhite, .picW = 59, .picH = 225})) \
  X(txtPlayer1Grain, Player2Factors, (design::Figure(840, 120, 975, 495, 18))) \
  X(txtPlayer1Wealth, Player2Factors, (design::Figure(840, 720, 975, 495, 18))) \
  X(txtPlayer1Weapons, Player2Factors, (design::Figure(840, 1440, 975, 495, 18))) \
  X(txtPlayer1Army, Player2Factors, (design::Figure(840, 2040, 975, 495, 18))) \
  X(txtPlayer1People, Player2Factors, (design::Figure(840, 2760, 975, 495, 18))) \
  X(Player1Factors, Kingdom, (Design{.left = 9600, .top = 840, .width = 1935, .height = 3495, .visible = true, .back = design::kWhite, .picW = 59, .picH = 225})) \
  X(txtPlayer2Grain, Player1Factors, (design::Figure(840, 120, 975, 495, 18))) \
  X(txtPlayer2Wealth, Player1Factors, (design::Figure(840, 720, 975, 495, 18))) \
  X(txtPlayer2Weapons, Player1Factors, (design::Figure(840, 1440, 975, 495, 18))) \
  X(txtPlayer2Army, Player1Factors, (design::Figure(840, 2040, 975, 495, 18))) \
  X(txtPlayer2People, Player1Factors, (design::Figure(840, 2760, 975, 495, 18))) \
  \
  X(Deal2, Form1, (Design{.left = 0, .top = 120, .width = 11895, .height = 7935})) \
  X(CastSpell2, Deal2, (design::Button(8760, 480, 1215, 495, "Cast", false)))
// clang-format on

// The card templates, control 0 of the arrays `Card` and `Card2`. Their
// members 1..48 are made from them at start-up and lie just below the deal
// panel's buttons.
inline constexpr Design kCardTemplate1{.kind = ControlKind::Picture, .left = 10200, .top = 480,
                                       .width = 1230, .height = 1950, .picW = 80, .picH = 128};
// Same size and picture size as kCardTemplate1 but 120 twips higher. Each template's top sits 120
// twips above its panel's Cast button: 480 against 600 in Deal1, and 360 against 480 in Deal2.
// Both start at left 10200, which is 225 twips right of those buttons' right edge at 9975.
inline constexpr Design kCardTemplate2{.kind = ControlKind::Picture, .left = 10200, .top = 360,
                                       .width = 1230, .height = 1950, .picW = 80, .picH = 128};

// The window itself.
inline constexpr Design kFormDesign{.kind = ControlKind::Form, .width = 11850, .height = 7845,
                                    .text = "Quillmere", .visible = true};

}  // namespace qm
