/*
 * Turns each TextBox value into its design name, spelled as the enumerator.
 */
#include "outlets.h"

namespace verakel {

const char* TextBoxName(TextBox box) {
    switch (box) {
        case TextBox::Text1:
            return "Text1";
        case TextBox::Text2:
            return "Text2";
        case TextBox::Text3:
            return "Text3";
        case TextBox::Text4:
            return "Text4";
        case TextBox::Text10:
            return "Text10";
        case TextBox::Text11:
            return "Text11";
        case TextBox::Text12:
            return "Text12";
        case TextBox::Text13:
            return "Text13";
    }
    // Only a value outside the named enumerators, such as one cast from an integer, falls through
    // to an empty name.
    return "";
}

}  // namespace verakel
