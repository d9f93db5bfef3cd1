#pragma once

#include "component.h"

// The file-open dialog. Execute runs it modally; a cancel leaves FileName as it was.
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* Owner);

    bool Execute();
    const AnsiString& FileName() const { return fileName_; }

    void ReadProperty(const std::string& name, const PropertyValue& value,
                      FormStreamContext& context) override;

private:
    AnsiString fileName_;
    AnsiString title_;
};
