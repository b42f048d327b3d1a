// What the game server and the take-over service answer.

#include "fuzz/launch.h"
#include "fuzz/target.h"
#include "server/inherit_connector.h"
#include "support/scripted_http.h"

namespace fuzz {

// Each piece is one reply.
void RunReplies(std::string_view input) {
  // The pieces are heard in order by one launch, so a later reply meets what an earlier one left.
  // What Hear returns is ignored: the game may call a reply an error, but may not throw or log
  // one.
  PlayOn(Veteran(), [input](Launch& launch) {
    for (const std::string_view reply : Pieces(input)) launch.Hear(reply);
  });
}

Inputs ReplySeeds() {
  using support::ReplyWith;
  // The third seed has two pieces: the first sets a price for p_01, the second says that the
  // player holds two of it.
  return {
      VeteransReply(),
      ReplyWith(R"("define":{"life_healtime":60,"lifenum_enquete":3},)"
                R"("life_data":{"life_current":1,"life_max":5,"life_time":"2026-01-15 11:59:30"})"),
      ReplyWith(R"("mst_data":{"ver_mst":8,"mst_art":[{"art_id":"p_01","price":9}]})") + kBreak +
          ReplyWith(R"("collection":{"p_01":2})"),
      // A folder that is shipped, but holds no atlas.
      ReplyWith(R"("mst_data":{"mst_art_group":[{"group_name":"Sounds","in_app":1}]})"),
      R"({"system":{"response":501,"date":"2026\/01\/15"},"ban_message":{"body":"a\r\nb"}})",
  };
}

void RunTakeOverLines(std::string_view input) {
  using server::InheritConnector;
  PlayOn(Veteran(), [input](Launch& launch) {
    // Set before Connect, since CannedHttp hands out this text when it is polled. The code "A"
    // will do, as that network never looks at a request.
    launch.http->reply = input;
    launch.Await(InheritConnector::CreateObject().Connect(InheritConnector::EXEC_INHERIT,
                                                          {{InheritConnector::kCodeKey, "A"}}));
  });
}

Inputs TakeOverSeeds() {
  // Every entry ends in a colon, the last one too.
  std::string cards;
  for (int card = 0; card < 48; ++card) cards += "1:";
  return {
      "@INHERIT_CREATE,ABCD2345\n@INHERIT_SUCCESS_RESULT,1\n@EOF\n",
      "@INHERIT_EXEC_RESULT,1\n@SET_LIFE_INFO,3,7,0\n@SET_RECORD_INFO,9,5,4,80,2,3\n@EOF\n",
      "@SET_RECORD_RANK,1,2,3,4\n@SET_RECORD_WINNING,0,1,2,3,4,5,6,7,8,9,0,1,2,3,4,5\n"
      "@SET_RECORD_CARD," +
          cards + "\n@EOF\n",
  };
}

}  // namespace fuzz
