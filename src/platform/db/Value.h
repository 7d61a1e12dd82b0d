#pragma once
// One cell of a dataset row or one bound parameter: null, integer, real or text.
#include <cstdint>
#include <string>

class TValue {
public:
    enum class Kind { Null, Integer, Real, Text };

    TValue() = default;
    TValue(std::nullptr_t) {}
    TValue(int value) : kind_(Kind::Integer), integer_(value) {}
    TValue(int64_t value) : kind_(Kind::Integer), integer_(value) {}
    TValue(double value) : kind_(Kind::Real), real_(value) {}
    TValue(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
    TValue(const char* value) : kind_(Kind::Text), text_(value) {}

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }

    // Null reads as "" and 0; an integer as its decimal text; a real with up to
    // 15 significant digits; a text as it is.
    std::string AsString() const;
    // Text is converted with StrToInt rules (EConvertError when it is no integer);
    // a real is rounded.
    int64_t AsLargeInt() const;
    int32_t AsInteger() const { return static_cast<int32_t>(AsLargeInt()); }
    double AsFloat() const;

    bool operator==(const TValue& other) const = default;

private:
    Kind kind_ = Kind::Null;
    int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
};
