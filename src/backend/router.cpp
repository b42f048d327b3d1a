#include "backend/router.h"

namespace backend {

struct Router::Services {
  Options options;
};

Router::Router(Options options) : services(std::make_unique<Services>(std::move(options))) {}
Router::~Router() = default;

base::HttpReply Router::Handle(const base::HttpRequest&) { return {404, ""}; }

}  // namespace backend
