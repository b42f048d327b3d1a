// News, notices, warnings and gifts.

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "backend/game_request.h"
#include "base/text.h"

namespace backend {
namespace {

// AddMessages walks these pairs in order and files each kind's messages under the block named
// beside it. A kind without a pair here would not reach the reply.
constexpr std::pair<Message::Kind, const char*> kBlocks[] = {{Message::kNews, "news_all"},
                                                             {Message::kNotice, "news_user"},
                                                             {Message::kWarning, "warning"},
                                                             {Message::kGift, "gift"}};
constexpr int kMaxMarksPerRequest = 1000;

nlohmann::json Describe(const Message& message) {
  nlohmann::json entry{{"id", message.id}, {"body", message.body}};
  // An empty date or title leaves its key out altogether, instead of sending an empty string.
  if (!message.date.empty()) entry["date"] = message.date;
  if (!message.title.empty()) entry["title"] = message.title;
  return entry;
}

}  // namespace

void GameRequest::ReceiveGifts() {
  Require(form.Text("giftid") == "all");
  Progress progress(store, account.id);
  // A repeat carries the collection from before the gifts, and would take their pictures away.
  if (!isRepeat) progress.Receive(form);
  // Unread has finished its queries before the first mark is written, so marking inside the loop
  // does not disturb the list.
  for (const Message* gift : Unread(Message::kGift)) {
    MarkRead(*gift);
    ChangeLives(gift->lives, gift->lifeCase);
    // A gift without a picture still gives its lives, but touches neither the collection nor the
    // digest.
    if (gift->artId.empty()) continue;
    // Loaded afresh for each gift, so two gifts of the same picture add up: 0 becomes 1, is saved,
    // and is read back to become 2.
    Collection collection = progress.LoadCollection().value_or(Collection{});
    if (int& owned = collection[gift->artId]; owned < std::numeric_limits<int>::max()) ++owned;
    progress.Save(collection);
    account.lastRequest = digest;
  }
  // Holds when the loop has just added a picture, and also when the account already carried this
  // digest, so a repeated request gets the collection again although its gifts are marked read.
  if (account.lastRequest == digest) AddProgress();
  AddLives();
}

void GameRequest::MarkRead(Message::Kind kind, const std::string& field) {
  // Counted before the text is split. 999 commas pass, which makes at most 1000 ids.
  Require(std::ranges::count(form.Text(field), ',') < kMaxMarksPerRequest);
  std::set<int> ids;
  for (const std::string& text : base::Split(form.Text(field), ',')) {
    const auto id = base::ParseNumber(text);
    Require(id.has_value());
    ids.insert(*id);
  }
  // Ids that are not among this account's unread messages of the kind are passed over without an
  // error, so sending a list twice does no harm.
  for (const Message* message : Unread(kind)) {
    if (ids.contains(message->id)) MarkRead(*message);
  }
}

void GameRequest::MarkRead(const Message& message) {
  // A plain INSERT: the table's primary key makes a second mark for the same message throw.
  // Callers therefore pass messages that Unread has just returned.
  store.Run("INSERT INTO read_marks VALUES(?, ?, ?)", {account.id, int{message.kind}, message.id});
}

// The pointers lead into content.messages and last as long as that list does. A userId of 0
// addresses every account.
std::vector<const Message*> GameRequest::Unread(Message::Kind kind) {
  std::vector<const Message*> unread;
  for (const Message& message : content.messages) {
    if (message.kind != kind || (message.userId != 0 && message.userId != account.id)) continue;
    const auto marks =
        store.Run("SELECT 1 FROM read_marks WHERE account = ? AND kind = ? AND id = ?",
                  {account.id, int{kind}, message.id});
    if (marks.empty()) unread.push_back(&message);
  }
  return unread;
}

void GameRequest::AddMessages() {
  for (const auto& [kind, block] : kBlocks) {
    // The first push_back creates the array, so a kind with nothing unread adds no block here.
    for (const Message* message : Unread(kind)) reply[block].push_back(Describe(*message));
  }
}

}  // namespace backend
