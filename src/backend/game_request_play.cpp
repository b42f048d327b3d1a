// The requests about lives, the survey and saved progress.

#include <nlohmann/json.hpp>

#include "backend/game_request.h"

namespace backend {
namespace {

// The ids of the survey's triggers, and the answers to them.
constexpr int kReview = 1;
constexpr int kEnjoyment = 4;
// Also stands for a question that has no row yet, through the default of StoredAnswer.
constexpr int kUnanswered = 0;
constexpr int kYes = 1;
constexpr int kNo = 2;

struct StoredAnswer {
  int result = kUnanswered;
  std::string date;
};

// The table holds one row per account and question, so the first row is the whole answer. Without
// a row the result is kUnanswered and the date is empty.
StoredAnswer LoadAnswer(Store& store, int account, int question) {
  const auto rows = store.Run("SELECT result, date FROM answers WHERE account = ? AND question = ?",
                              {account, question});
  return rows.empty() ? StoredAnswer{} : StoredAnswer{rows[0].Integer(0), rows[0].Text(1)};
}

// Enabled means that the question is due and has no answer yet. Once a result is stored, the
// trigger stays off whatever `due` says.
nlohmann::json Trigger(int id, const StoredAnswer& answer, bool due) {
  return {{"id", id},
          {"enable", due && answer.result == kUnanswered ? 1 : 0},
          {"result", answer.result},
          {"lastdate", answer.date}};
}

}  // namespace

void GameRequest::UseLife() {
  // Taken before the change, because a count of 0 after it could also mean that the last life was
  // just spent.
  const bool hasLife = account.lives.count > 0;
  if (hasLife) ChangeLives(-1);
  // The block is written before Require can throw, so the reply already holds the current lives
  // when the request is refused.
  AddLives();
  Require(hasLife, Code::NoLife);
}

void GameRequest::StartMovie() {
  AddLives();
  // Compares with the limit for rewards, not with the capacity, so an account whose lives are full
  // can still start a movie while it is below that limit.
  Require(account.lives.count < content.life.limit, Code::NoMovie);
  account.movie = Account::kMovieStarted;
}

// Pays once for each started movie. A repeat finds kMoviePaid, adds nothing and still succeeds;
// without a started or paid movie the request is refused.
void GameRequest::EndMovie() {
  if (account.movie == Account::kMovieStarted) {
    ChangeLives(1);
    account.movie = Account::kMoviePaid;
  }
  AddLives();
  Require(account.movie == Account::kMoviePaid, Code::NoMovie);
}

void GameRequest::ChangeDebugLives(int sign) {
  // The number must be positive, so that `sign` alone decides whether lives are added or taken.
  Require(content.debugLives && form.Integer("num") > 0);
  ChangeLives(sign * form.Integer("num"));
  AddLives();
}

// The game reports the enjoyment twice, once under each of the survey's two paths.
void GameRequest::Answer() {
  const int question = form.Integer("trgid");
  const int result = form.Integer("result");
  Require((question == kReview || question == kEnjoyment) && (result == kYes || result == kNo));
  // Must run before the INSERT below, which would make the question look answered. The lives are
  // given for the first answer alone; a later one just replaces the result and date.
  if (question == kEnjoyment && LoadAnswer(store, account.id, question).result == kUnanswered) {
    ChangeLives(content.surveyLives);
  }
  store.Run("INSERT OR REPLACE INTO answers VALUES(?, ?, ?, ?)",
            {account.id, question, result, now.ToString()});
  AddLives();
  AddTriggers();
}

void GameRequest::SaveData() { Progress(store, account.id).Receive(form); }

void GameRequest::LoadData() { Require(AddProgress(), Code::NoSaveData); }

// Lives::Change clamps the sum, so callers may pass more than fits: taking 5 from a count of 3
// leaves 0.
void GameRequest::ChangeLives(int64_t lives, int64_t capacity) {
  account.lives.Change(lives, capacity, content.life, now);
}

void GameRequest::AddLives() {
  const Lives& lives = account.lives;
  reply["life_data"] = {{"life_current", lives.count},
                        {"life_max", lives.capacity},
                        {"life_time", lives.IsFull() ? "0" : lives.periodStart.ToString()},
                        {"check_time", 0},
                        {"free_play", 0}};
}

void GameRequest::AddTriggers() {
  const StoredAnswer enjoyment = LoadAnswer(store, account.id, kEnjoyment);
  // The review becomes due once the enjoyment was answered with yes. With enjoyment 1 and review
  // 0, the review is enabled and the enjoyment is not; with enjoyment 2, neither is.
  reply["trigger_data"] = {
      Trigger(kReview, LoadAnswer(store, account.id, kReview), enjoyment.result == kYes),
      Trigger(kEnjoyment, enjoyment, true)};
}

// False when neither a collection nor a record is stored, which LoadData turns into a refusal and
// ReceiveGifts ignores.
bool GameRequest::AddProgress() {
  return Progress(store, account.id).AddTo(reply, content.catalogue.artIds);
}

}  // namespace backend
