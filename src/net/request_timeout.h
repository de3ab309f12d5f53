#pragma once
// A time-out in seconds as whole seconds for a web request: rounded half to even (2.5 gives 2,
// 3.5 gives 4). What is not a positive number gives 0, which the request reads as "no limit of its
// own"; the caller bounds the wait itself.
namespace VimoUtils::Data::API {

int requestTimeoutSeconds(double timeout);

}  // namespace VimoUtils::Data::API
