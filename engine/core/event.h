#pragma once
// Multicast events: handlers are called synchronously over a snapshot, so adding or removing
// handlers while the event is being raised takes effect from the next raise.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Identifies one added handler; pass it to remove().
using EventToken = std::uint64_t;

namespace detail {
// Key that identifies an (object, member function) pair so it can be removed later.
struct MemberKey {
    const void* object = nullptr;
    unsigned char fn[2 * sizeof(void*)] = {};
    bool operator==(const MemberKey& o) const { return object == o.object && std::memcmp(fn, o.fn, sizeof fn) == 0; }
};
template <class T, class F>
MemberKey makeMemberKey(const T* obj, F fn) {
    static_assert(sizeof(F) <= sizeof(MemberKey::fn), "member function pointer too large");
    MemberKey k;
    k.object = obj;
    std::memcpy(k.fn, &fn, sizeof(F));
    return k;
}
}  // namespace detail

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copies start without handlers: subscriptions belong to the original (copied components, templates).
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    // Adds a free handler. The returned token removes it.
    EventToken add(Handler h) { return insert(std::move(h), {}, {}); }

    // Adds a handler that stops being called once `guard` expires (the owner was destroyed).
    EventToken add(std::weak_ptr<const void> guard, Handler h) { return insert(std::move(h), {}, std::move(guard)); }

    // Adds obj->fn(args...). remove(obj, fn) removes it again.
    template <class T, class R, class... P>
    EventToken add(T* obj, R (T::*fn)(P...)) {
        return insert([obj, fn](Args... a) { (obj->*fn)(a...); }, detail::makeMemberKey(obj, fn), {});
    }

    void remove(EventToken token) {
        std::lock_guard lock(mutex_);
        std::erase_if(entries_, [&](const auto& e) { return e->token == token && e->markRemoved(); });
    }

    template <class T, class R, class... P>
    void remove(T* obj, R (T::*fn)(P...)) {
        auto key = detail::makeMemberKey(obj, fn);
        std::lock_guard lock(mutex_);
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->key == key; });
        if (it != entries_.end()) {
            (*it)->markRemoved();
            entries_.erase(it);
        }
    }

    // Removes every handler bound to obj through add(obj, fn).
    void removeAllOf(const void* obj) {
        std::lock_guard lock(mutex_);
        std::erase_if(entries_, [&](const auto& e) { return obj && e->key.object == obj && e->markRemoved(); });
    }

    void clear() {
        std::lock_guard lock(mutex_);
        for (auto& e : entries_) e->markRemoved();
        entries_.clear();
    }

    bool empty() const {
        std::lock_guard lock(mutex_);
        return entries_.empty();
    }
    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return entries_.size();
    }

    // Calls every handler present when the raise began; a handler removed meanwhile is skipped.
    void raise(Args... args) const {
        std::vector<std::shared_ptr<Entry>> snapshot;
        {
            std::lock_guard lock(mutex_);
            if (entries_.empty()) return;
            snapshot = entries_;
        }
        bool expired = false;
        for (const auto& e : snapshot) {
            if (e->removed.load(std::memory_order_acquire) || (e->guarded && e->guard.expired())) {
                expired = true;
                continue;
            }
            e->handler(args...);
        }
        if (expired) const_cast<Event*>(this)->dropExpired();
    }
    void operator()(Args... args) const { raise(args...); }

private:
    struct Entry {
        Handler handler;
        detail::MemberKey key;
        std::weak_ptr<const void> guard;
        bool guarded = false;
        EventToken token = 0;
        std::atomic<bool> removed{false};
        bool markRemoved() {
            removed.store(true, std::memory_order_release);
            return true;
        }
    };

    EventToken insert(Handler h, detail::MemberKey key, std::weak_ptr<const void> guard) {
        auto e = std::make_shared<Entry>();
        e->handler = std::move(h);
        e->key = key;
        e->guarded = guard.owner_before(std::weak_ptr<const void>{}) || std::weak_ptr<const void>{}.owner_before(guard);
        e->guard = std::move(guard);
        std::lock_guard lock(mutex_);
        e->token = ++nextToken_;
        entries_.push_back(std::move(e));
        return entries_.back()->token;
    }
    void dropExpired() {
        std::lock_guard lock(mutex_);
        std::erase_if(entries_, [](const auto& e) { return e->guarded && e->guard.expired() && e->markRemoved(); });
    }

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Entry>> entries_;
    EventToken nextToken_ = 0;
};

}  // namespace engine
