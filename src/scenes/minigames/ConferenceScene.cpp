/*
 * Builds the press conference on a loaded stage: a banner, the crowd's reactions, a question card
 * with three answers and a reward popup. PressConference goes on the canvas first, because the
 * helpers after it write their menus and widgets into its fields. The question and the reactions
 * are built hidden and with empty texts, and their menus hold the labels or lines that are to be
 * filled. The order of the calls is also the order on the canvas, with the reward after the
 * question.
 */
#include "scenes/minigames/ConferenceScene.h"

#include "engine/ui/Text.h"
#include "game/activities/minigames/PressConference.h"
#include "game/activities/minigames/TextTimerPopupMenu.h"
#include "game/services/SoundHandler.h"
#include "game/ui/AdsPopupMenu.h"
#include "game/ui/OptionalPopupMenu.h"
#include "scenes/activities/ActivityWidgets.h"
#include "scenes/minigames/Stage.h"

namespace scenes {
namespace {

using game::PressConference;

constexpr int AnswerCount = 3;
constexpr float AnswerHeight = 150;
constexpr float AnswerSpacing = 20;
constexpr std::string_view MaxPicture = "Sprites/Avatars/NPC/Normal/Max";

void AddBanner(Widget canvas) {
    const Widget banner = Disc(canvas, "Banner", Theme::Glass).TopCentre(50, 620, 96);
    LiveTag(banner).MidLeft(22, 130, 60).Radius(Theme::Round);
    Label(banner, "Title", "Press Conference", 44, Theme::White).Fill(166, 0, 30, 0).OneLine();
}

void AddAnswer(Widget answers, game::OptionalPopupMenu& menu, int index) {
    const Widget button = PlainButton(answers, std::to_string(index), Theme::White).Height(AnswerHeight);
    // Index 0 gives A and index 2 gives C; this works for up to 26 answers.
    const std::string letter(1, static_cast<char>('A' + index));
    Tag(button, "Letter", letter, Theme::Pink, 44).MidLeft(24, 80, 80).Shift(0, Theme::Edge / 2);
    // Labels are pushed in the order of the buttons, so optionals[i] belongs to the button named
    // i.
    menu.optionals.push_back(Label(button, "Text", "").Fill(128, 8, 26, Theme::Edge + 8).AlignLeft());
    // The button is captured by value because this local handle is gone by the time of the tap,
    // while the menu is a component that stays in the scene.
    button.OnClick(menu, [&menu, button] { menu.OnSelected(button); });
}

void AddQuestion(Widget canvas, PressConference& conference) {
    const Widget root = Group(canvas, "Interview").Hidden();
    const engine::Vec2 below{0, -300};
    auto& menu =
        AddMenu<game::OptionalPopupMenu>(root, Clips::WithSound(Clips::SlideIn(below), "page"), Clips::SlideOut(below));
    menu.checkShowScreen = false;

    // Spacing lies only between answers, so the last one is taken off: 3 * 170 - 20 = 490. The
    // question card starts at 566, which is 26 above the top of the answers at 540.
    constexpr float AnswersHeight = AnswerCount * (AnswerHeight + AnswerSpacing) - AnswerSpacing;
    const Widget answers = Group(root, "Answers").Bottom(50, AnswersHeight, 40).Column(AnswerSpacing);
    for (int index = 0; index < AnswerCount; ++index) AddAnswer(answers, menu, index);

    const Widget question = Card(root, "Question", Theme::Violet).Bottom(AnswersHeight + 76, 230, 40).Radius(48);
    const Widget portrait = Panel(question, "Reporter", Theme::Tray, 36).TopLeft(22, 22, 176, 176);
    Picture(portrait, "Picture", MaxPicture).Fill(6, 6, 6, 0);
    Picture(portrait, "Microphone", "🎤").BottomRight(-16, -12, 70, 70);
    menu.m_title = Label(question, "Text", "", 44, Theme::White).Fill(232, 14, 28, Theme::Edge + 14).AlignLeft();

    conference.m_questionPopup = menu;
    conference.contentTrans = answers;
    conference.questionTrans = question.Clickable();  // the tutorial has it tapped
}

// The crowd calls out one line after another, from either side.
Widget AddReactionLine(Widget lines, int index, std::string_view speaker) {
    const float appears = 0.3f * static_cast<float>(index);
    // The delay is part of the clip: its first key holds the bubble at zero size. The fifth line
    // stays that way until 1.2 seconds and is full by 1.5.
    const engine::Track pop{"", "stretch", {{appears, 0.0f}, {appears + 0.3f, 1.0f, engine::Ease::OutBack}}};
    const Widget line = Group(lines, "Line" + std::to_string(index + 1)).Height(130);
    const float shift = index % 2 == 0 ? 0 : 130;
    // The insets add up to 130 either way, so the bubbles keep one width: lines with an even index
    // leave the gap on the right, the others on the left.
    const Widget bubble = Pill(line, "Bubble").Fill(shift, 0, 130 - shift, 0);
    bubble.Playing(engine::MakeClip({.name = "Pop", .tracks = {pop}}));
    Portrait(bubble, "Speaker", speaker).TopLeft(14, 12, 96, 96);
    Label(bubble, "Text", "", 38).Fill(128, 6, 36, Theme::Edge + 6).AlignLeft();
    return line;
}

// Max asks every question, so he is the one who calls for the next: below the crowd, in the question card's colours.
Widget AddNextQuestionLine(Widget lines) {
    constexpr float Appears = 1.0f;  // once the crowd has had its say
    const engine::Track pop{"", "stretch", {{Appears, 0.0f}, {Appears + 0.3f, 1.0f, engine::Ease::OutBack}}};
    const Widget line = Group(lines, "NextQuestion").Height(130).Hidden();
    // Insets of 65 on both sides give the same width as the crowd's bubbles, but centred.
    const Widget bubble = Pill(line, "Bubble", Theme::Violet).Fill(65, 0, 65, 0);
    bubble.Playing(engine::MakeClip({.name = "Pop", .tracks = {pop}}));
    Portrait(bubble, "Speaker", MaxPicture).TopLeft(14, 12, 96, 96);
    Label(bubble, "Text", "", 38, Theme::White).Fill(128, 6, 36, Theme::Edge + 6).AlignLeft();
    return line;
}

void AddReactions(Widget canvas, PressConference& conference) {
    const Widget lines = Group(canvas, "Reactions").Bottom(60, 800, 40).Column(16, engine::Layout::Align::End);
    auto& menu = AddMenu<game::TextTimerPopupMenu>(lines.Hidden(), Clips::FadeIn(), Clips::FadeOut());
    menu.checkShowScreen = false;
    menu.timePopupDelay = 3.2f;
    int index = 0;
    // The list holds the crowd's five lines only; the line that announces the next question is
    // added after them and kept in its own field.
    for (const std::string reporter : {"Columnist", "Photographer", "Blogger", "Newshound", "Critic"})
        menu.optionals.push_back(AddReactionLine(lines, index++, "Sprites/Reporters/" + reporter));
    conference.m_reactionPopup = menu;
    conference.m_nextQuestion = "Thank you! And my next question is...";
    conference.m_nextQuestionLine = AddNextQuestionLine(lines);
}

void AddReward(Widget canvas, PressConference& conference) {
    const PopupParts popup = Popup(canvas, "Reward", {.title = "That's a Wrap!", .size = {900, 890}});
    auto& menu = AddMenu<game::AdsPopupMenu>(popup);
    menu.m_title = popup.Title();
    Prize(popup.body, "📰").TopCentre(-10, 380, 380);
    Label(popup.body, "Text", "Tomorrow's front page is yours.\nHere is your fee!", 44).Top(370, 140);
    AddClaims(popup.body, menu);
    Emitter(popup.card, "Confetti", Effects::Confetti());
    conference.m_rewardPopup = menu;
}

}  // namespace

void BuildConferenceScene(engine::Scene& scene) {
    const Widget canvas = LoadStage(scene, "conference");
    auto& conference = canvas.Add<PressConference>();
    AddBanner(canvas);
    AddReactions(canvas, conference);
    AddQuestion(canvas, conference);
    AddReward(canvas, conference);
    // The order matters to whoever indexes m_ClapSounds: 0 is bad, 1 is medium and 2 is good.
    for (const std::string sound : {"applause_bad", "applause_medium", "applause_good"})
        conference.m_ClapSounds.emplace_back(
            Group(canvas, sound).Hidden().Add<game::SoundHandler>(game::SOUND_PLAY::ENABLED, sound));
}

}  // namespace scenes
