#pragma once

#include "control.h"

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* Owner);

    const AnsiString& Caption() const { return caption_; }
    // The label grows or shrinks to its text, as an auto-sized label does.
    void SetCaption(const AnsiString& caption);

    void ReadProperty(const std::string& name, const PropertyValue& value,
                      FormStreamContext& context) override;

protected:
    void ApplyFont(int size) override;

private:
    void FitToCaption();

    AnsiString caption_;
};
