#include "published.h"

template <class... Args>
std::function<void(TObject*, Args...)> PublishedMethods::Bind(TForm& form, const std::string& name,
                                                              const char* kind) const {
    const Handlers<Args...>& handlers = std::get<Handlers<Args...>>(handlers_);
    const auto method = handlers.find(name);
    if (method == handlers.end())
        throw Exception(AnsiString("the form publishes no " + std::string(kind) + " " + name));
    return [&form, call = method->second](TObject* sender, Args... args) {
        call(form, sender, args...);
    };
}

TNotifyEvent PublishedMethods::BindNotify(TForm& form, const std::string& name) const {
    return Bind<>(form, name, "event handler");
}

TCloseEvent PublishedMethods::BindClose(TForm& form, const std::string& name) const {
    return Bind<TCloseAction&>(form, name, "close handler");
}
