#include "components/Contacts.h"

namespace {
using namespace rows;
// A plain auxiliary contact of one form: its symbol shows its own contact
// type, which follows its partner coil or relay.
constexpr ContactRow plain(const char* className, ContactForm f, const TerminalTable& (*table)())
{
    return {className, setupOf(f), BUILD_TYPE::NUMBER_TAG_TERMINALS, table, &MResource::tagsContact, symbolOf(f)};
}
} // namespace

// The plain auxiliary contacts.
namespace rows {
constexpr ContactRow ContactNO = plain("ContactNO", ContactForm::MAKE, &MResource::terminalsNO);
constexpr ContactRow ContactNC = plain("ContactNC", ContactForm::BREAK, &MResource::terminalsNC);
constexpr ContactRow ContactC_CO = plain("ContactC_CO", ContactForm::CHANGE_OVER, &MResource::terminalsCO);
constexpr ContactRow ContactNONC = plain("ContactNONC", ContactForm::PAIR, &MResource::terminalsNONC);
} // namespace rows
