// What the assistant reads of the advanced filter editor it was opened from.
#include "assistant/ui/U_AssistantFilter.h"

std::optional<EditorReading> TassistantfilterForm::ReadOpenEditor() const { return std::nullopt; }
