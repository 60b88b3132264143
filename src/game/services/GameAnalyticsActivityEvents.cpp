/*
 * Turns what happens in the offers, donations, chats, trivia, minigames, conferences and photo
 * shoots into named analytics events. Each method builds one parameter list and hands it to Send,
 * and each list includes Customer() and Progress(). The claims of the three rewarded offers add
 * Money(). Most names are fixed here, but the minigame events derive theirs from the minigame, and
 * some chat and trivia events take theirs from the caller.
 */
#include "engine/base/Strings.h"
#include "game/services/AnalyticsParameters.h"
#include "game/services/GameAnalyticsManager.h"

// The events of the offers and the activities.
namespace game {

using namespace AnalyticsParameters;

void GameAnalyticsManager::OfferRWRandomShow() {
    Send("offer_rw_random_show", {Customer(), Progress()});
}

void GameAnalyticsManager::OfferRWRandomClick(double amount, double timeClick) {
    Send("offer_rw_random_click", {Real("result", amount), Real("time_click", timeClick), Customer(), Progress()});
}

// GameAdsManager::ReportClaim calls this for a random offer, whose result is an amount of money.
void GameAnalyticsManager::ClaimRandom(double result) {
    Send("offer_rw_random_claim", {Money(), Real("result", result), Customer(), Progress()});
}

void GameAnalyticsManager::OfferRWX2Show() {
    Send("offer_rw_x2_show", {Customer(), Progress()});
}

void GameAnalyticsManager::OfferRWX2Click(double amount, double timeClick) {
    Send("offer_rw_x2_click", {Real("result", amount), Real("time_click", timeClick), Customer(), Progress()});
}

// The result is the length of the boost in seconds, not money as in ClaimRandom.
void GameAnalyticsManager::ClaimX2(double result) {
    Send("offer_rw_x2_claim", {Money(), Real("result", result), Customer(), Progress()});
}

// The three auto-tap events share the spelling "autoTap" with its capital T; changing it in one
// would split the group.
void GameAnalyticsManager::OfferRWAutoTapShow() {
    Send("offer_rw_autoTap_show", {Customer(), Progress()});
}

void GameAnalyticsManager::OfferRWAutoTapClick(double amount, double timeClick) {
    Send("offer_rw_autoTap_click", {Real("result", amount), Real("time_click", timeClick), Customer(), Progress()});
}

// Here too the result is a number of seconds.
void GameAnalyticsManager::ClaimAutoTap(double result) {
    Send("offer_rw_autoTap_claim", {Money(), Real("result", result), Customer(), Progress()});
}

void GameAnalyticsManager::DonateShow(int type, double money) {
    Send("donate_show", {Customer(), Progress(), Type(type), Real("money", money)});
}

// Carries the same parameters as DonateShow, so the two can be compared by type and money.
void GameAnalyticsManager::DonateClaim(int type, double money) {
    Send("donate_claim", {Customer(), Progress(), Type(type), Real("money", money)});
}

void GameAnalyticsManager::ReplyToChatShow() {
    Send("reply_to_chat_show", {Progress(), Customer()});
}

// A negative commentCount stands for no count, so -1 leaves the result out while 0 is still sent.
void GameAnalyticsManager::ReplyToChat(Text eventName, Text commentID, int commentCount) {
    Send(eventName,
         {Word("id", commentID), If(commentCount >= 0, Whole("result", commentCount)), Progress(), Customer()});
}

// Here zero is the value that leaves the result out, unlike in ReplyToChat, where 0 is a count
// worth sending.
void GameAnalyticsManager::ReplyToChatResult(Text eventName, int countCorrectComment) {
    Send(eventName, {If(countCorrectComment != 0, Whole("result", countCorrectComment)), Progress(), Customer()});
}

void GameAnalyticsManager::TriviaShow() {
    Send("trivia_show", {Progress(), Customer()});
}

void GameAnalyticsManager::Trivia(Text eventName, Text triviaID) {
    Send(eventName, {Word("id", triviaID), Progress(), Customer()});
}

// The minigame's name in lower case begins the event name, so "Darts" gives "darts_show". The
// other Minigames methods build theirs the same way, which means that a renamed minigame also
// renames its events.
void GameAnalyticsManager::MinigamesShow(Text minigame) {
    Send(engine::ToLower(minigame) + "_show", {Customer(), Progress()});
}

// The ending is longer than the method's name suggests: "Darts" gives "darts_letter_open".
void GameAnalyticsManager::MinigamesOpen(Text minigame) {
    Send(engine::ToLower(minigame) + "_letter_open", {Progress(), Customer()});
}

void GameAnalyticsManager::MinigamesTap(Text minigame) {
    Send(engine::ToLower(minigame) + "_tap", {Progress(), Customer()});
}

void GameAnalyticsManager::MinigamesClose(Text minigame) {
    Send(engine::ToLower(minigame) + "_close", {Progress(), Customer()});
}

// Takes the same parameters as MinigamesClaimAds and differs only in the ending of the event name,
// so the two kinds of claim can be set side by side for a theme.
void GameAnalyticsManager::MinigamesClaimTotal(Text minigame, double result, Text theme) {
    Send(engine::ToLower(minigame) + "_claim_total",
         {Customer(), Progress(), Whole("result", result), Word("theme", theme)});
}

void GameAnalyticsManager::MinigamesClaimAds(Text minigame, double result, Text theme) {
    Send(engine::ToLower(minigame) + "_claim_ads",
         {Customer(), Progress(), Whole("result", result), Word("theme", theme)});
}

// The result is text here, whereas the other events in this group send a number under that key.
void GameAnalyticsManager::ConferenceAnswer(Text id, Text result) {
    Send("conference_answer", {Word("id", id), Word("result", result), Customer(), Progress()});
}

// The id is a number here, whereas the chat, trivia and conference events send text under the same
// key.
void GameAnalyticsManager::PhotoshootOptionCheck(int id, int step, Text theme) {
    Send("photoshoot_option_check",
         {Whole("id", id), Whole("step", step), Word("theme", theme), Customer(), Progress()});
}

// The result goes through Whole although it arrives as a double, as in the minigame claims; the
// rewarded offers use Real for theirs.
void GameAnalyticsManager::PhotoshootRemakeover(double result, Text theme) {
    Send("photoshoot_remakeover", {Whole("result", result), Word("theme", theme), Customer(), Progress()});
}

void GameAnalyticsManager::PhotoshootTakePhoto(double result, Text theme) {
    Send("photoshoot_take_photo", {Whole("result", result), Word("theme", theme), Customer(), Progress()});
}

}  // namespace game
