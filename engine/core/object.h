#pragma once
// Base of everything that lives in a world (scene objects and components), and the weak handle
// that reads as empty once its target is destroyed.
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Object;

namespace detail {
struct ObjectLife {
    Object* object = nullptr;
};
}  // namespace detail

class ReferenceMap;

class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Expires when the object is destroyed; give it to Event::add so handlers drop with their owner.
    std::weak_ptr<const void> lifeGuard() const { return guard_; }
    bool destroyed() const { return !life_->object; }

protected:
    std::string name_;

private:
    friend class World;
    template <class T>
    friend class Ref;
    void markDestroyed();

    std::shared_ptr<detail::ObjectLife> life_;
    std::shared_ptr<const int> guard_;
};

// A weak handle. Reads as null once the target was destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    template <class U>
    Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

    T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? static_cast<const Object*>(target)->life_ : nullptr;
    }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<detail::ObjectLife> life_;
    T* ptr_ = nullptr;
};

// Maps originals to their copies while a template tree is copied, so references that point inside
// the copied tree can be redirected to the copies.
class ReferenceMap {
public:
    void add(const Object* original, Object* copy) { map_[original] = copy; }
    Object* find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    template <class T>
    void remap(Ref<T>& ref) const {
        if (T* target = ref.get())
            if (Object* copy = find(target)) ref.reset(dynamic_cast<T*>(copy));
    }
    template <class T>
    void remap(T*& ptr) const {
        if (ptr)
            if (Object* copy = find(ptr)) ptr = dynamic_cast<T*>(copy);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
