// Creating a wallet and changing it with every edit command, seen through
// the tree, the text export and the search.
#include "CliFixture.h"
#include "CardValues.h"
#include "cards/CardCatalogue.h"
#include "cards/FieldCard.h"

namespace {

TEST_F(CliOnStrongWallet, CreateNamesTheWalletAfterTheFileOrTheNameGiven)
{
    // With no --name the wallet takes the file's stem, so test.wal gives "test/". A second create
    // on a file that exists is refused with status 1 unless --yes answers the overwrite question.
    ok({"create", wallet});
    EXPECT_EQ(ok({"tree", wallet}).out, "[strong]\ntest/\n");
    const CliResult refused = run({"create", wallet, "--name", "Family"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("File Exist. Overwrite? No"), std::string::npos);
    ok({"create", wallet, "--name", "Family", "--yes"});
    EXPECT_EQ(ok({"tree", wallet}).out, "[strong]\nFamily/\n");
}

// One card of every kind, each with every text field set, exported byte for byte.
TEST_F(CliOnStrongWallet, EveryKindIsAddedWithItsFieldsAndExportedAsTheProgramWritesIt)
{
    ok({"create", wallet, "--name", "My Wallet"});
    ok({"add-category", wallet, "Kinds", "--notes", "all of them"});
    // One card per kind id from 0 to kCardTypeCount - 1. Each card is named after its kind's
    // display name and gets the note "note <id>", so kind 5's card reads "note 5".
    for (int typeId = 0; typeId < kCardTypeCount; ++typeId) {
        std::vector<std::string> args = {"add-card", wallet, std::string("Kinds/") + cardTypeRow(typeId).displayName, std::to_string(typeId),
                                         "notes=note " + std::to_string(typeId)};
        // This card is made only to list the kind's fields. Only Text fields get a value, which is
        // the field's own name plus the kind id: a text field x of kind 5 gets "x=x 5".
        const auto card = createCard(typeId);
        for (int field = 0; field < fieldCard(*card).fieldCount(); ++field) {
            const std::string name = fieldCard(*card).fieldName(field);
            if (fieldCard(*card).fieldType(field) == FieldType::Text)
                args.push_back(name + "=" + name + " " + std::to_string(typeId));
        }
        ok(args);
    }
    // Two of the added cards are edited, addressed by their display names, so the export also
    // covers values set by edit-card.
    ok({"edit-card", wallet, "Kinds/Lens Prescription", "lensType=Eyeglasses", "leftPower=-2", "rightDiameter=14"});
    ok({"edit-card", wallet, "Kinds/Car Info", "cylinders=6"});
    // The export printed to stdout and the one written with -o must both equal the expected file
    // byte for byte.
    EXPECT_EQ(ok({"export", wallet}).out, readFile(KELDRA_CLI_EXPECTED "/every-kind.txt"));
    const std::string toFile = file("out.txt");
    ok({"export", wallet, "-o", toFile});
    EXPECT_EQ(readFile(toFile), readFile(KELDRA_CLI_EXPECTED "/every-kind.txt"));
}

TEST_F(CliOnStrongWallet, EditCopyMoveAndDeleteChangeTheTree)
{
    ok({"create", wallet, "--name", "W"});
    ok({"add-category", wallet, "Bank"});
    ok({"add-category", wallet, "Bank/Old", "--default-kind", "bank account"});
    ok({"add-category", wallet, "Home"});
    ok({"add-card", wallet, "Bank/Old/Visa", "Credit Card", "cardNumber=4111", "cardType=visa"});
    ok({"add-card", wallet, "Home/Alarm", "Combination Lock", "lock=12345678901234"});

    // name= renames the card while the other pairs change its fields. edit-category then renames
    // Bank/Old and sets its default kind.
    ok({"edit-card", wallet, "Bank/Old/Visa", "name=Amex", "cardType=American Express", "pin=99"});
    ok({"edit-category", wallet, "Bank/Old", "--name", "Cards", "--default-kind", "Credit Card"});
    ok({"copy", wallet, "Bank/Cards", "Home"});
    ok({"move", wallet, "Home/Alarm", "Bank"});
    // Each level is indented two spaces, categories end in "/" and cards show their kind in
    // brackets. Inside Bank the category Cards comes before the card Alarm, even though Alarm
    // sorts first by name.
    EXPECT_EQ(ok({"tree", wallet}).out,
              "[strong]\nW/\n  Bank/\n    Cards/\n      Amex  (Credit Card)\n    Alarm  (Combination Lock)\n"
              "  Home/\n    Cards/\n      Amex  (Credit Card)\n");
    // The lock was given as 14 digits and is shown with only its first 10, the same cut as "Back
    // door 12" becoming "Back door " further down.
    EXPECT_EQ(ok({"show", wallet, "Bank/Alarm"}).out, "Card Name : Alarm\nLock : 1234567890\n");
    // The copy keeps the default kind that edit-category gave to the original.
    EXPECT_EQ(ok({"show", wallet, "Home/Cards"}).out, "Category : Cards\nDefault Card : Credit Card\nEncrypt : no\n");

    // Without --yes the delete is refused and Home stays. Deleting Home with --yes then takes its
    // copied contents with it.
    EXPECT_EQ(run({"delete", wallet, "Home"}).status, 1); // nobody said yes
    ok({"delete", wallet, "Home", "--yes"});
    ok({"delete", wallet, "Bank/Cards/Amex", "--yes"});
    // Deleting the only card leaves Bank/Cards as an empty category.
    EXPECT_EQ(ok({"tree", wallet}).out, "[strong]\nW/\n  Bank/\n    Cards/\n    Alarm  (Combination Lock)\n");
}

// A length rule cuts a value given in an edit; an imported value longer than
// the rule allows stays whole through the import, later opens and edits of
// the card's other fields.
// A list position (a credit card's type) follows its text only when the
// edit gives the text.
TEST_F(CliOnStrongWallet, LengthAndListRulesFollowOnlyTheValuesAnEditGives)
{
    ok({"create", wallet, "--name", "W"});
    const std::string json = file("cards.json");
    // The pin has 8 characters and the lock has 16, both longer than an edit would keep. The
    // credit card comes with both its type text and its list position 6.
    writeFile(json, R"([{"kind": "Bank Account", "name": "Bank", "fields": {"pin": "12345678", "bankName": "North"}},
        {"kind": "Combination Lock", "name": "Gate", "fields": {"lock": "Front gate, left"}},
        {"kind": "Credit Card", "name": "Card", "fields": {"cardType": "Visa Gold", "cardTypeIndex": 6}}])");
    ok({"import", wallet, json});
    // Prints one field's raw value with no trailing newline.
    const auto field = [&](const char* card, const char* name) {
        return ok({"show", wallet, card, "--field", name}).out;
    };
    EXPECT_EQ(field("Bank", "pin"), "12345678");
    EXPECT_EQ(field("Gate", "lock"), "Front gate, left");

    // Edits that give other fields leave the long imported values whole.
    ok({"edit-card", wallet, "Bank", "bankName=South"});
    ok({"edit-card", wallet, "Gate", "location=Garden"});
    EXPECT_EQ(field("Bank", "pin"), "12345678");
    EXPECT_EQ(field("Gate", "lock"), "Front gate, left");

    // Values given in an edit are cut: "987654" becomes "9876" (4 characters) and "Back door 12"
    // becomes "Back door " (10 characters).
    ok({"edit-card", wallet, "Bank", "pin=987654"});
    ok({"edit-card", wallet, "Gate", "lock=Back door 12"});
    EXPECT_EQ(field("Bank", "pin"), "9876");
    EXPECT_EQ(field("Gate", "lock"), "Back door ");

    // An edit that does not give cardType keeps the position 6 that came with the import. Giving
    // the text alone moves the position to 4, and giving both keeps the position that was given.
    ok({"edit-card", wallet, "Card", "cardNumber=4111"});
    EXPECT_EQ(field("Card", "cardTypeIndex"), "6");
    ok({"edit-card", wallet, "Card", "cardType=mastercard"});
    EXPECT_EQ(field("Card", "cardTypeIndex"), "4");
    ok({"edit-card", wallet, "Card", "cardType=Visa Gold", "cardTypeIndex=6"});
    EXPECT_EQ(field("Card", "cardTypeIndex"), "6");
}

TEST_F(CliOnStrongWallet, EditsThatCannotBeDoneAreRefused)
{
    ok({"create", wallet});
    ok({"add-category", wallet, "A"});
    ok({"add-category", wallet, "A/B"});
    ok({"add-card", wallet, "A/Card", "Password"});
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"move", wallet, "A", "A/B"}, 1, "cannot go into itself"},
        {{"add-card", wallet, "A/X", "Password", "colour=1"}, 1, "has no value \"colour\""},
        {{"add-card", wallet, "A/X", "Password", "border=maybe"}, 1, "takes on or off"},
        {{"add-card", wallet, "A/X", "Spaceship"}, 2, "Unknown card kind"},
        {{"add-card", wallet, "A/Card/X", "Password"}, 1, "is a card, not a category"},
        {{"edit-card", wallet, "A/Nothing", "notes=x"}, 1, "No node /A/Nothing."},
        {{"edit-card", wallet, "A", "notes=x"}, 1, "use edit-category"},
        {{"show", wallet, "A\\x"}, 1, "must be followed by"},
    };
    // Most refusals end with status 1, while an unknown card kind is misuse and ends with 2. Each
    // case only needs its message fragment to appear somewhere in stderr.
    for (const auto& c : cases) {
        const CliResult result = run(c.args);
        EXPECT_EQ(result.status, c.status) << c.args[0];
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    // None of the refused commands changed the wallet.
    EXPECT_EQ(ok({"tree", wallet}).out, "[strong]\ntest/\n  A/\n    B/\n    Card  (Password)\n");
}

TEST_F(CliOnStrongWallet, SamePathNamesAreListedAndPickedByTheirPlace)
{
    ok({"create", wallet});
    // The escaped slash makes "a/b" one name, not a path. A category and two cards at the root all
    // carry that name.
    ok({"add-category", wallet, "a\\/b"});
    ok({"add-card", wallet, "a\\/b", "Password", "system=first"});
    ok({"add-card", wallet, "a\\/b", "Web Site", "url=second"});
    // A bare name that matches several nodes is refused with a list of them. Each is given with
    // its place, [1] to [3], in tree order.
    const CliResult ambiguous = run({"show", wallet, "a\\/b"});
    EXPECT_EQ(ambiguous.status, 1);
    EXPECT_NE(ambiguous.err.find("is ambiguous; it names:\n  /a\\/b[1] (Category)\n  /a\\/b[2] (Password)\n  /a\\/b[3] (Web Site)"),
              std::string::npos)
        << ambiguous.err;
    // The place [3] picks the Web Site card.
    EXPECT_EQ(ok({"show", wallet, "a\\/b[3]"}).out, "Card Name : a/b\nURL : second\n");
    // Categories end in "/" in the path list, and the escape is kept.
    EXPECT_EQ(ok({"paths", wallet}).out, "/a\\/b[1]/\n/a\\/b[2]\n/a\\/b[3]\n");
    // Each hit is printed as the parent path, a tab and the card name. Only the two cards appear,
    // not the category.
    EXPECT_EQ(ok({"search", wallet, ""}).out, "/\ta/b\n/\ta/b\n");
}

TEST_F(CliOnStrongWallet, SearchListsHitsInTreeOrderWithTheProgramsRules)
{
    ok({"create", wallet});
    ok({"add-category", wallet, "Sub"});
    ok({"add-card", wallet, "Sub/Mail", "Password", "password=Zebra"});
    ok({"add-card", wallet, "Site", "Web Site", "password=zebra"});
    ok({"add-card", wallet, "Bank", "Bank Account", "bankName=ZEBRA bank"});
    const struct {
        std::vector<std::string> options;
        const char* hits;
    } cases[] = {
        {{}, "/\tBank\n/\tSite\n"},
        {{"--hidden"}, "/\tBank\n/\tSite\n/Sub\tMail\n"},
        {{"--hidden", "--case"}, "/\tSite\n"},
    };
    // By default the case is ignored, so Bank's "ZEBRA bank" matches. Sub/Mail is listed only with
    // --hidden, and --case keeps only Site, whose "zebra" matches exactly.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"search", wallet, "zebra"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        EXPECT_EQ(ok(args).out, c.hits);
    }
    // A search with no hit is a failure, with status 1.
    const CliResult none = run({"search", wallet, "lion"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "No matches found!\n");
}

TEST_F(CliTest, MisuseEndsWithStatusTwo)
{
    // Each of these is misuse: no command, an unknown command, no wallet, an extra argument,
    // options that tree does not take, a -o with no file and a password given on the command line.
    const std::vector<std::string> cases[] = {
        {},
        {"fly", wallet},
        {"tree"},
        {"tree", wallet, "extra"},
        {"tree", wallet, "--hidden"},
        {"tree", wallet, "--codepage", "437"},
        {"tree", wallet, "--yes", "--no"},
        {"export", wallet, "-o"},
        {"tree", wallet, "--password", "secret"},
    };
    // runCli is called directly, since this fixture adds no password file.
    for (const auto& args : cases)
        EXPECT_EQ(runCli(args).status, 2) << (args.empty() ? "" : args[0]);
    // rfind(..., 0) == 0 checks that the help text starts with the usage line.
    EXPECT_EQ(ok({"--help"}).out.rfind("Usage: keldra-cli COMMAND", 0), 0u);
}

} // namespace
