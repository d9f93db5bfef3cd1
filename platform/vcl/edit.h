#pragma once

#include "control.h"

class Fl_Input;

// A one-line text field; read-only when ReadOnly is set, the text can still be selected.
class TEdit : public TControl {
public:
    explicit TEdit(TComponent* Owner);

    AnsiString Text() const;
    void SetText(const AnsiString& text);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);

    void ReadProperty(const std::string& name, const PropertyValue& value,
                      FormStreamContext& context) override;

protected:
    void ApplyFont(int size) override;

private:
    Fl_Input& Input() const;
};
