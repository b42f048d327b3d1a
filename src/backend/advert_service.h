#pragma once

#include <string>
#include <string_view>

#include "backend/content.h"

/// The advert configuration server. Bodies and replies are MessagePack maps; a malformed body
/// throws a `Refusal`.
namespace backend {

/// A house advert's picture is at this path, followed by its name and ".pack".
inline constexpr std::string_view kHouseAdvertPath = "/adverts/";

/// The network lists of the advert type asked for. Pictures are addressed under `origin`.
std::string AnswerNetworkList(const Adverts& adverts, std::string_view origin,
                              const std::string& body);
/// Acknowledges a batch of outcomes. Nobody is billed here, so they are not kept.
std::string AnswerOutcomeUpload(const Adverts& adverts, const std::string& body);

}  // namespace backend
