#pragma once

#include "ansi_string.h"

#include <string>
#include <vector>

class FormStreamContext;
struct PropertyValue;

class TObject {
public:
    virtual ~TObject() = default;
};

// A named object that owns the components made with it as owner and releases them with itself,
// the last made first.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const AnsiString& Name() const { return name_; }
    void SetName(const AnsiString& name) { name_ = name; }
    TComponent* Owner() const { return owner_; }
    TComponent* FindComponent(const AnsiString& name) const;
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(index); }

    // Streaming: one property of the form resource. Throws Exception for a property the class
    // does not have.
    virtual void ReadProperty(const std::string& name, const PropertyValue& value,
                              FormStreamContext& context);
    // Streaming: an object written inside this one's description. Throws Exception when this
    // class holds no such child.
    virtual void InsertChild(TComponent* child);
    // Streaming: called once every component of the resource exists and has its properties.
    virtual void Loaded() {}

protected:
    // Releases the owned components now rather than at the end of ~TComponent, for owners whose
    // own members must outlive them.
    void DestroyComponents();

private:
    TComponent* owner_;
    AnsiString name_;
    std::vector<TComponent*> components_;
};
