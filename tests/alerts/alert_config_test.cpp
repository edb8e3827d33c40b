// alerts.ini and alerts-secrets.ini: what is read, what is refused, and
// that every bad line is named while the rest of the file is still used.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QString>
#include <fstream>
#include <iterator>

#include "alerts/alert_config.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

// Runs ReadAlertConfig on files written to a temporary folder and checks the AlertConfig it
// returns: the channels, the problems, and the found and refused flags. Folder turns the directory
// into the QString the reader takes, Find picks a channel by its section name, and Mentions
// searches the problems. The files have to be written, and the mode of the secrets file set,
// before the read. One test works on the environment instead and checks which folder
// AlertConfigFolder names.
QString Folder(const testing::TempDir& dir) {
    return QString::fromStdString(dir.path().string());
}

// The pointer leads into the config's own list, so the config has to outlive it. Null means no
// channel of that name was kept, which the tests use to show that a section was left out.
const ChannelConfig* Find(const AlertConfig& config, const QString& name) {
    for (const auto& channel : config.channels)
        if (channel.name == name) return &channel;
    return nullptr;
}

// Matches any part of a problem's text, so a test can give just the line number and key and leave
// the rest of the wording open. The same search run for a secret's text shows that no problem
// repeats it.
bool Mentions(const AlertConfig& config, const QString& text) {
    for (const QString& problem : config.problems)
        if (problem.contains(text)) return true;
    return false;
}

TEST(AlertConfig, ReadsEveryKindWithItsRulesAndSecrets) {
    testing::TempDir dir;
    dir.Write(
        "alerts.ini",
        "[hook]\nkind=webhook\nurl=https://example.org/in\ninstruments=EURUSD, USD*\n"
        "sides=buy\nmin_strength=40\nquiet_hours=22:00-07:30\ntime_zone=Europe/Zurich\n"
        "cooldown=300\nalarms=feed, stopped\n"
        "[phone]\nkind=push\nurl=http://127.0.0.1:8080/quillmark\npriority=4\n"
        "[chat]\nkind=telegram\nchat_id=12345\nbase_url=http://127.0.0.1:9000\n"
        "[mail]\nkind=email\nhost=smtp.example.org\nsecurity=tls\nuser=me\nca_file=/etc/hostname\n"
        "from=me@example.org\nto=a@example.org, b@example.org\nenabled=false\n"
        "[screen]\nkind=desktop\n");
    // Write returns the path, which the chmod below narrows to the owner alone; a mode that lets
    // others read makes the reader refuse the configuration. The comma in the secret checks that
    // the value comes back whole instead of being split as a list like instruments.
    const std::string secrets = dir.Write("alerts-secrets.ini",
                                          "[hook]\nsecret=s3cret, with comma\n[chat]\ntoken=12:ab\n"
                                          "[mail]\npassword=pw\n");
    ::chmod(secrets.c_str(), 0600);
    const AlertConfig config = ReadAlertConfig(Folder(dir));
    // An expected empty list is checked through its joined text, so a failure prints the problems
    // themselves.
    EXPECT_TRUE(config.problems.isEmpty()) << config.problems.join(u'\n').toStdString();
    ASSERT_EQ(config.channels.size(), 5u);
    const ChannelConfig* hook = Find(config, QStringLiteral("hook"));
    ASSERT_TRUE(hook);
    EXPECT_EQ(hook->kind, ChannelKind::Webhook);
    EXPECT_EQ(hook->secret, QStringLiteral("s3cret, with comma"));
    // The blank after the comma in "EURUSD, USD*" must not become part of the second pattern.
    EXPECT_EQ(hook->rules.instruments, (QStringList{"EURUSD", "USD*"}));
    EXPECT_TRUE(hook->rules.buy);
    EXPECT_FALSE(hook->rules.sell);
    EXPECT_EQ(hook->rules.lowestStrength, 40);
    // The quiet times are optional values, read here without a test because the file sets both.
    // The range runs over midnight, so its start is later than its end.
    EXPECT_EQ(*hook->rules.quietFrom, QTime(22, 0));
    EXPECT_EQ(*hook->rules.quietUntil, QTime(7, 30));
    EXPECT_EQ(hook->rules.timeZone.id(), QByteArray("Europe/Zurich"));
    EXPECT_EQ(hook->rules.cooldownSeconds, 300);
    // alarms=feed, stopped names two of the three alarms checked here, so the save alarm has to
    // come out switched off.
    EXPECT_TRUE(hook->rules.alarms.feedStale);
    EXPECT_FALSE(hook->rules.alarms.saveFailed);
    EXPECT_TRUE(hook->rules.alarms.analysisStopped);
    EXPECT_EQ(Find(config, "phone")->priority, 4);
    EXPECT_EQ(Find(config, "chat")->secret, QStringLiteral("12:ab"));
    // For this kind the address is given as base_url in the file but arrives in the same url field
    // the other kinds use.
    EXPECT_EQ(Find(config, "chat")->url, QStringLiteral("http://127.0.0.1:9000"));
    const ChannelConfig* mail = Find(config, "mail");
    EXPECT_TRUE(mail->implicitTls);
    // The file gives no port: security=tls alone leads to 465 with TLS from the first byte. The
    // mail channel of the next test, without a security key, ends up with 587.
    EXPECT_EQ(mail->port, 465);
    EXPECT_EQ(mail->to.size(), 2);
    // A channel with enabled=false is still read in full and stays in the list, so it counts among
    // the five above.
    EXPECT_FALSE(mail->enabled);
    EXPECT_EQ(Find(config, "screen")->kind, ChannelKind::Desktop);
}

// Each bad line is named with its number; the rest of its channel and file stay in use.
TEST(AlertConfig, NamesEachBadLineAndKeepsTheRest) {
    testing::TempDir dir;
    // The numbers at the right count the lines of the written text, and the expected problems
    // quote them; a line added or removed here shifts the number of each problem after it.
    dir.Write("alerts.ini",
              "[hook]\n"                          // 1
              "kind=webhook\n"                    // 2
              "url=https://example.org/in\n"      // 3
              "colour=red\n"                      // 4 unknown key
              "instruments=EUR[USD, GBP*\n"       // 5 bad glob, GBP* kept
              "quiet_hours=25:00-07:00\n"         // 6 bad time
              "min_strength=30\n"                 // 7
              "[mail]\n"                          // 8
              "kind=email\n"                      // 9
              "host=smtp.example.org\n"           // 10
              "port=70000\n"                      // 11 out of range
              "from=me@example.org\n"             // 12
              "to=me@example.org\n"               // 13
              "[ftp]\n"                           // 14
              "kind=webhook\n"                    // 15
              "url=ftp://example.org/\n"          // 16 not http(s): channel left out
              "[inline]\n"                        // 17
              "kind=push\n"                       // 18
              "url=https://ntfy.example.org/t\n"  // 19
              "token=abc\n"                       // 20 a secret in the open file
              "[what]\n"                          // 21
              "kind=pager\n");                    // 22
    const AlertConfig config = ReadAlertConfig(Folder(dir));
    // Bad lines alone do not make the configuration refused, which would stop sending altogether;
    // they only cost the key or the channel they belong to.
    EXPECT_FALSE(config.refused);
    const struct {
        const char* text;
    } expected[] = {{"line 4: [hook] colour: unknown key"},
                    {"line 5: [hook] instruments: \"EUR[USD\""},
                    {"line 6: [hook] quiet_hours"},
                    {"line 11: [mail] port"},
                    {"line 16: [ftp] url: \"ftp://example.org/\" is not an http or https"},
                    {"line 20: [inline] token: secrets belong in alerts-secrets.ini"},
                    {"line 21: [what] kind: \"pager\""}};
    for (const auto& row : expected)
        EXPECT_TRUE(Mentions(config, row.text))
            << row.text << "\n in: " << config.problems.join(u'\n').toStdString();
    // Seven rows and exactly seven problems: a bad line must not cause a second, follow-up
    // problem, and the good lines must cause none.
    EXPECT_EQ(config.problems.size(), 7);
    const ChannelConfig* hook = Find(config, "hook");
    ASSERT_TRUE(hook);
    // The list is judged pattern by pattern: the unclosed bracket drops "EUR[USD" and leaves
    // "GBP*" in force.
    EXPECT_EQ(hook->rules.instruments, QStringList{"GBP*"});
    // One bad end spoils the whole range: 25:00 is no time, so the start stays unset although
    // 07:00 could be read.
    EXPECT_FALSE(hook->rules.quietFrom);
    EXPECT_EQ(hook->rules.lowestStrength, 30);
    ASSERT_TRUE(Find(config, "mail"));
    // 70000 is above 65535, the highest port there is, so the port falls back to 587 and the
    // channel stays in use.
    EXPECT_EQ(Find(config, "mail")->port, 587);
    // Without a usable url there is nowhere to send, so here the bad line costs the whole channel
    // and not just the key.
    EXPECT_FALSE(Find(config, "ftp"));
    ASSERT_TRUE(Find(config, "inline"));
    // The token in the open file is named as a problem and not taken over; the channel itself
    // remains, without a secret.
    EXPECT_TRUE(Find(config, "inline")->secret.isEmpty());
    EXPECT_FALSE(Find(config, "what"));
}

TEST(AlertConfig, RefusesSecretsOthersCanRead) {
    testing::TempDir dir;
    dir.Write("alerts.ini", "[hook]\nkind=webhook\nurl=https://example.org/in\n");
    // Mode 0644 below gives group and others read access, which is what the reader must object to.
    const std::string secrets = dir.Write("alerts-secrets.ini", "[hook]\nsecret=s3cret\n");
    ::chmod(secrets.c_str(), 0644);
    const AlertConfig config = ReadAlertConfig(Folder(dir));
    EXPECT_TRUE(config.refused);
    EXPECT_TRUE(Mentions(config, "can be read by other users"));
    EXPECT_TRUE(Mentions(config, "chmod 600"));
    // Problems are shown to the user, so they must not carry the secret that was found in the
    // file.
    EXPECT_FALSE(Mentions(config, "s3cret"));
    // Holds whether the refused configuration keeps its channels without their secrets or keeps
    // none at all.
    for (const auto& channel : config.channels) EXPECT_TRUE(channel.secret.isEmpty());
}

TEST(AlertConfig, NoFileMeansNoChannels) {
    testing::TempDir dir;
    const AlertConfig config = ReadAlertConfig(Folder(dir));
    // found tells a missing file from one that is there but empty; a missing file is a normal
    // state and gives no problem.
    EXPECT_FALSE(config.found);
    EXPECT_TRUE(config.channels.empty());
    EXPECT_TRUE(config.problems.isEmpty());
}

TEST(AlertConfig, FolderFollowsXdgConfigHome) {
    qputenv("XDG_CONFIG_HOME", "/tmp/somewhere");
    EXPECT_EQ(AlertConfigFolder(), QStringLiteral("/tmp/somewhere/quillmark"));
    // With the variable gone the folder falls back to .config in the home directory. The variable
    // stays unset for the rest of the process.
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(AlertConfigFolder().endsWith(QStringLiteral("/.config/quillmark")));
}

}  // namespace
}  // namespace quillmark

namespace quillmark {
namespace {

// The README's alerts.ini is read as it is, without a problem.
TEST(AlertConfig, TheReadmesExampleIsWhole) {
    // A README that can't be opened gives an empty text, and the first ASSERT_NE below then ends
    // the test.
    std::ifstream readme(QUILLMARK_README);
    const std::string text((std::istreambuf_iterator<char>(readme)), {});
    const auto section = text.find("## Alerts");
    ASSERT_NE(section, std::string::npos);
    // The search starts at the Alerts heading, so an ini block earlier in the README is not taken
    // by mistake.
    const auto start = text.find("```ini\n", section);
    ASSERT_NE(start, std::string::npos);
    // 7 is the length of the opening fence with its line end: three backticks, "ini" and the
    // newline. The search for the closing fence starts after it, and the text between the two
    // fences becomes the file.
    const auto end = text.find("```", start + 7);
    testing::TempDir dir;
    dir.Write("alerts.ini", text.substr(start + 7, end - start - 7));
    const AlertConfig config = ReadAlertConfig(Folder(dir));
    EXPECT_TRUE(config.problems.isEmpty()) << config.problems.join(u'\n').toStdString();
    // Asserted before the list is indexed, so a changed example fails here and does not read past
    // the end.
    ASSERT_EQ(config.channels.size(), 3u);
    EXPECT_EQ(config.channels[0].kind, ChannelKind::Email);  // in the order of their names
    EXPECT_EQ(config.channels[1].kind, ChannelKind::Webhook);
    EXPECT_EQ(config.channels[2].kind, ChannelKind::Push);
    EXPECT_EQ(config.channels[2].rules.cooldownSeconds, 300);
}

}  // namespace
}  // namespace quillmark

namespace quillmark {
namespace {

TEST(AlertConfig, KeysOutsideAChannelAreNamed) {
    testing::TempDir dir;
    dir.Write("alerts.ini",
              "kind=webhook\n[General]\nurl=https://example.org/\n"
              "[hook]\nkind=webhook\nurl=https://example.org/in\n");
    const AlertConfig config = ReadAlertConfig(Folder(dir));
    EXPECT_TRUE(Mentions(config, "line 1: [General] kind: not in a channel's section"))
        << config.problems.join(u'\n').toStdString();
    EXPECT_TRUE(Mentions(config, "line 3: [General] url"));
    // The stray webhook keys must not form a channel called General; only the proper section does.
    ASSERT_EQ(config.channels.size(), 1u);
    EXPECT_EQ(config.channels[0].name, QStringLiteral("hook"));
}

}  // namespace
}  // namespace quillmark
