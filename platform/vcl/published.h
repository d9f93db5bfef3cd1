#pragma once

#include "component.h"
#include "events.h"
#include "vcl_exception.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>

class TForm;

// The handlers that a form class publishes to its resource, by method name, so that streaming
// can bind "OnClick = Button1Click" to the method of that name.
class PublishedMethods {
public:
    // Publishes a notify handler (Sender) or a close handler (Sender, Action).
    template <class Form, class... Args>
    PublishedMethods& Add(const std::string& name, void (Form::*method)(TObject*, Args...)) {
        auto& handlers = std::get<Handlers<Args...>>(handlers_);
        handlers[name] = [method](TForm& form, TObject* sender, Args... args) {
            (static_cast<Form&>(form).*method)(sender, args...);
        };
        return *this;
    }

    // Each throws Exception when no method of that name and kind is published.
    TNotifyEvent BindNotify(TForm& form, const std::string& name) const;
    TCloseEvent BindClose(TForm& form, const std::string& name) const;

private:
    template <class... Args>
    using Handlers = std::map<std::string, std::function<void(TForm&, TObject*, Args...)>>;

    template <class... Args>
    std::function<void(TObject*, Args...)> Bind(TForm& form, const std::string& name,
                                                const char* kind) const;

    std::tuple<Handlers<>, Handlers<TCloseAction&>> handlers_;
};

// A published field of a form class: the component of that name that streaming made. Declared
// as a member, it is found once the form's base has streamed the resource.
template <class Component> class Published {
public:
    Published(const TComponent* form, const char* name) : component_(Find(form, name)) {}

    Component* operator->() const { return component_; }
    Component& operator*() const { return *component_; }
    operator Component*() const { return component_; }

private:
    static Component* Find(const TComponent* form, const char* name);

    Component* component_;
};

template <class Component>
Component* Published<Component>::Find(const TComponent* form, const char* name) {
    if (auto* component = dynamic_cast<Component*>(form->FindComponent(name)))
        return component;
    throw Exception(AnsiString(std::string("the form resource has no component ") + name +
                               " of the published type"));
}
