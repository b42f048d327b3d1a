#pragma once

#include <string>

#include "backend/context.h"

namespace backend {

/// The take-over service of the older, 8-character codes: answers a posted form with lines of text.
/// Throws a `Refusal` for a malformed request.
std::string AnswerTakeOverLines(const Context& context, const std::string& body);

}  // namespace backend
