/*
 * Ends the number text that PendingNumber collected: it refuses text that is no number, or a
 * ticket that is already full, and otherwise stores the value and resets for the next number.
 */
#include "tickets/TicketScanner.h"

#include "platform/Exceptions.h"
#include "platform/text/Convert.h"

#include <string>

namespace ticket_scan_detail {

void PendingNumber::End(int* numbers, int& count) {
    if (length_ == 0) return;
    if (!digitsOnly_) {
        // text_ keeps only its first 16 characters, so the message quotes at most that, and "..."
        // marks a longer text.
        std::string text = QuoteForMessage(std::string_view(text_, length_ < sizeof(text_) ? length_ : sizeof(text_)));
        if (length_ > sizeof(text_)) text += "...";
        throw EConvertError("'" + text + "' is not a valid integer value");
    }
    if (count == MaxTicketNumbers)
        throw EFileError("The ticket store is damaged: a ticket holds more than " + IntToStr(MaxTicketNumbers) +
                         " numbers.");
    numbers[count++] = static_cast<int>(value_);
    length_ = 0;
    digitsOnly_ = true;
    value_ = 0;
}

}  // namespace ticket_scan_detail
