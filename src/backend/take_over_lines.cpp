#include "backend/take_over_lines.h"

#include <fmt/format.h>

#include "backend/progress.h"
#include "base/text.h"

namespace backend {
namespace {

constexpr size_t kMaxRequestBytes = 1024;

enum Result : int { kDone = 1, kNotFound = 2, kUsed = 3, kSameDevice = 4 };

std::string ResultLine(std::string_view command, Result result) {
  return fmt::format("@INHERIT_{}_RESULT,{}\n", command, int{result});
}

std::string DataLines(const Lives& lives, const Record& record) {
  // The game wants a third life value and a 49th card part, and uses neither.
  return fmt::format(
      "@SET_LIFE_INFO,{},{},0\n@SET_RECORD_INFO,{}\n@SET_RECORD_RANK,{}\n"
      "@SET_RECORD_WINNING,{}\n@SET_RECORD_CARD,{}:\n",
      lives.count, lives.capacity, fmt::join(record.counters, ","), fmt::join(record.ranks, ","),
      fmt::join(record.hands, ","), fmt::join(record.cards, ":"));
}

class LineRequest : private Context {
 public:
  LineRequest(const Context& context, const std::string& deviceId)
      : Context(context), device(deviceId), accounts(store, content.life, now) {}

  std::string CarryOut(const std::vector<std::string>& command) {
    if (command == std::vector<std::string>{"@INHERIT_CREATE"}) return Create();
    Require(command.size() == 2);
    if (command[0] == "@INHERIT_EXEC") return Execute(command[1]);
    Require(command[0] == "@INHERIT_SUCCESS");
    return Confirm(command[1]);
  }

 private:
  std::string Create() {
    const auto account = accounts.FindBoundTo(device);
    if (!account) return {};
    return fmt::format("@INHERIT_CREATE,{}\n", codes.Current(Codes::kOlder, account->id, device));
  }

  std::string Execute(const std::string& typed) {
    const auto code = codes.Guess(Codes::kOlder, typed, device, now);
    if (!code || content.stops.contains(code->account)) return ResultLine("EXEC", kNotFound);
    // Until it has confirmed, the device that used the code may ask again.
    if (code->used && code->claimant != device.digest) return ResultLine("EXEC", kUsed);
    const Account source = accounts.Find(code->account).value();
    if (source.device == device.digest) return ResultLine("EXEC", kSameDevice);

    const Record record = Progress(store, source.id).LoadRecord().value_or(Record{});
    // The server owns the lives, so the lines alone would last only until the next boot.
    if (auto target = accounts.FindBoundTo(device); target && !code->used) {
      target->lives = source.lives;
      accounts.Save(*target);
      Progress(store, target->id).Save(record);
    }
    codes.MarkUsed(*code, device.digest);
    return ResultLine("EXEC", kDone) + DataLines(source.lives, record);
  }

  std::string Confirm(const std::string& typed) {
    const auto code = codes.Guess(Codes::kOlder, typed, device, now);
    if (!code || !code->used) return ResultLine("SUCCESS", kNotFound);
    if (code->claimant != device.digest) return ResultLine("SUCCESS", kUsed);
    codes.MarkUsed(*code, "");
    return ResultLine("SUCCESS", kDone);
  }

  Device device;
  Accounts accounts;
};

}  // namespace

std::string AnswerTakeOverLines(const Context& context, const std::string& body) {
  const std::string text = Form(body).Text("request");
  Require(text.size() <= kMaxRequestBytes);
  const std::vector<std::string> lines = base::Split(base::Trim(text), '\n');
  Require(lines.size() == 3 && lines[2] == "@EOF");
  const std::vector<std::string> sender = base::Split(lines[0], ',');
  Require(sender.size() == 2 && sender[0] == "@USERID");

  LineRequest request(context, sender[1]);
  std::string reply;
  context.store.Transact([&] { reply = request.CarryOut(base::Split(lines[1], ',')); });
  return reply + "@EOF\n";
}

}  // namespace backend
