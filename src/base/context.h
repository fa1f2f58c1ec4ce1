#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

/// The owner of everything that would otherwise be a mutable global: one value for each type,
/// reached through `State<T>()` and destroyed with the context, newest first.
///
/// One context exists at a time. The pointer to it is the program's only mutable global.
class Context {
public:
    Context();
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// The living context. Throws when there is none.
    static Context& Current();
    static bool Exists();

    /// Whether the caller is on the thread that made the context.
    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

    /// The value of type `T`, made on first use. One that cannot make itself, such as an
    /// interface, must have been provided. Any thread may ask.
    template <class T>
    T& Get() {
        const std::scoped_lock lock(_mutex);
        if (T* existing = Find<T>()) {
            return *existing;
        }
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::make_shared<T>());
        } else {
            ThrowNotProvided(typeid(T));
        }
    }

    /// The value of type `T` if it has been made or provided, else null.
    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(&kKey<T>));
    }

    /// Binds `T` to the given value. One that it replaces lives on until the context ends.
    template <class T>
    T& Provide(std::type_identity_t<std::shared_ptr<T>> value) {
        T& provided = *value;
        Keep(&kKey<T>, std::move(value));
        return provided;
    }

protected:
    /// For a subclass whose own members must outlive the values.
    void DestroyValues();

private:
    using Key = const void*;
    struct Entry {
        Key key;
        std::shared_ptr<void> value;
    };

    /// Its address identifies `T`, at a fraction of the cost of hashing a type name.
    template <class T>
    static constexpr char kKey = 0;

    void* Find(Key key) const;
    void Keep(Key key, std::shared_ptr<void> value);
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);

    std::thread::id _mainThread = std::this_thread::get_id();
    mutable std::recursive_mutex _mutex;
    std::vector<Entry> _entries;  ///< oldest first
    std::unordered_map<Key, void*> _values;
};

/// The current context's value of type `T`: what a static facade keeps in place of static fields.
template <class T>
T& State() {
    return Context::Current().Get<T>();
}
