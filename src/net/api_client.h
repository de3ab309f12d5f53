#pragma once
// Talks to the publisher's API server: a GET for a resource path, waited for in a frame routine,
// answered with a typed envelope. Every request ends with exactly one call of its callback, unless
// the object running its routine is destroyed first.
#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "src/net/api_response.h"
#include "src/net/api_response_reader.h"
#include "src/net/api_settings.h"
#include "src/net/server_version.h"

namespace VimoUtils::Data::API {

class APIClient {
public:
    template <class T>
    using Callback = std::function<void(const APIResponse<T>&)>;

    // Created on first use, lives for the run.
    static APIClient& Instance();
    // From the deployment settings, before the first request.
    static void Configure(const APISettings& settings);

    // "https://" + the server host, without a trailing "/".
    const std::string& BASE_URL() const { return baseUrl_; }

    // Asks for the newest published version of the package on the standalone routine runner.
    // `timeout` in seconds.
    void GetAppVersion(const std::string& packageName, Callback<Responses::ServerVersion> callback, double timeout);

    // The frame routine of one GET for BASE_URL + "/" + method. It polls once per resumption, so it
    // also runs on the standalone routine runner.
    template <class T>
    engine::Routine SendGetRequestRoutine(std::string method, Callback<T> callback, double timeout) {
        return sendGetRequest(std::move(method), timeout, [callback = std::move(callback)](const Outcome& outcome) {
            if (!outcome.succeeded) return callback(APIResponse<T>::Error(outcome.error));
            APIResponse<T> response;
            try {
                response = readAPIResponse<T>(outcome.body);
            } catch (const APIResponseError& unreadable) {
                logUnreadable(unreadable.what(), outcome.body);
                response = APIResponse<T>::Error(std::string("Invalid API response: ") + unreadable.what());
            }
            callback(response);
        });
    }

private:
    struct Outcome {
        bool succeeded = false;
        std::string body;   // on success
        std::string error;  // on failure, never empty
    };

    APIClient() = default;
    static engine::Routine sendGetRequest(std::string method, double timeout, std::function<void(const Outcome&)> done);
    static void logUnreadable(const std::string& reason, const std::string& body);

    std::string baseUrl_;
};

}  // namespace VimoUtils::Data::API
