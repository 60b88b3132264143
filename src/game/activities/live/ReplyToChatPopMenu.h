/*
 * Lets the player judge comments one by one and keeps the score. OnSetup takes the face, the
 * phone, two counts and a closing callback, and both kinds of reply come in through the one bool
 * of OnClickReply. The counts and the slider value are private and read through getters, while the
 * handles and onJudged are public so that outside code can wire them up.
 */
#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "game/content/LiveDatabase.h"
#include "game/ui/PopupMenu.h"

namespace engine {
class Animator;
class Image;
class Particles;
class Rect;
class Slider;
}  // namespace engine

namespace game {

// The reply-to-chat game: like the good comments, ban the bad ones.
class ReplyToChatPopMenu : public PopupMenu {
public:
    enum class ReplyToChatEvent {
        reply_to_chat_tap,
        reply_to_chat_answer,
        reply_to_chat_close,
        reply_to_chat_correct,
        reply_to_chat_incorrect,
    };
    static constexpr std::string_view StrGood = "good";
    static constexpr std::string_view StrBad = "bad";

    void Init() override;
    // numberBad and commentCount are neighbouring ints, and so are the two arguments of close, so
    // a swapped pair compiles without an error.
    void OnSetup(engine::Animator* face, engine::Object* phone, int numberBad, int commentCount,
                 std::function<void(int answers, int correct)> close);
    void OnClickReply(bool isLike);
    void OnClickClose();

    int NumberCorrectChoose() const { return numberCorrectChoose; }
    int CountComment() const { return countComment; }
    // Returns the stored number, not the state of the progress slider, so it needs no wired
    // handle.
    float ValueSlider() const { return valueSlider; }

    engine::Handle<engine::Slider> progress;
    engine::Handle<engine::Image> imgAvatar;
    engine::Handle<engine::Text> txtProgress;
    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Text> txtComment;
    engine::Handle<engine::Particles> fxLeft;
    engine::Handle<engine::Particles> fxRight;
    engine::Handle<engine::Rect> likeRect;
    engine::Handle<engine::Rect> banRect;
    engine::Color goodColor{0, 0, 1, 1};
    engine::Color badColor{1, 0, 0, 1};
    engine::Event<bool> onJudged;  // whether an answer was right: for the scene's sound and movement

private:
    void FrameStep() override;
    void SetCountComment(int count);
    void SetValueSlider(float value);
    void ShowComment();
    void DisplayComment();
    void MatchTheTutorial();
    void Judge(bool isLike);
    void Send(ReplyToChatEvent event) const;

    engine::Handle<engine::Animator> faceAnimator;
    engine::Handle<engine::Particles> fxGood;
    engine::Handle<engine::Particles> fxBad;
    int numberCorrectChoose = 0;
    int maxComment = 10;
    int countComment = 0;
    float valueSlider = 0;
    bool isGood = false;
    bool isClicked = false;
    std::vector<LiveComment> lsLiveComments;  // still to show
    // A whole object rather than a pointer into lsLiveComments, so it does not dangle when that
    // list shrinks or reallocates.
    LiveComment liveComment;
    std::function<void(int, int)> onClose;
    engine::Tween _sliderTween;
};

}  // namespace game
