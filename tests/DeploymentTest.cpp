// SPDX-License-Identifier: Apache-2.0
#include "Deployment.h"
#include "AdTable.h"
#include "AdsDownloader.h"
#include "Switches.h"
#include "tests/support/ChildTest.h"
#include "tests/support/FreshProcess.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <atomic>
#include <filesystem>
#include <thread>

namespace velmora::test {

namespace {

QString listed(const Deployment &values) {
    return QStringList{values.acsURL,
                       values.storeHost,
                       values.storeWebLabel,
                       values.storeClassicLabel,
                       values.storeLookupURL,
                       values.reachabilityProbe,
                       QString::fromUtf8(values.adServerAuthorities)}
        .join(QLatin1Char(' '));
}

QString string(QAnyStringView key, QAnyStringView value) {
    return QStringLiteral("<key>%1</key><string>%2</string>")
        .arg(key.toString(), value.toString().toHtmlEscaped());
}

QStringList texts(std::initializer_list<const char *> all) {
    return {all.begin(), all.end()};
}

/// This test program as a host with an Info.plist beside it.
class Host {
public:
    /// @param content of the property list's dictionary
    explicit Host(const QString &content) {
        const QString self = QCoreApplication::applicationFilePath();
        std::filesystem::create_hard_link(self.toStdString(), program().toStdString());
        QFile file(m_folder.filePath(QStringLiteral("Info.plist")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<plist><dict>" + content.toUtf8() + "</dict></plist>");
    }

    /// Runs the child test below. Its lines are in values, body and warnings afterwards.
    void run(QMap<QString, QString> variables = {}) {
        for (const char *name : {"VELMORA_TEST_UNNAMED", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            variables.insert(QLatin1String(name), m_folder.path());
        variables.insert(QStringLiteral("VELMORA_TEST_RESULT"), resultFile());
        runChild(program(),
                 {QStringLiteral("--gtest_filter=DeploymentHost.*"),
                  QStringLiteral("--gtest_also_run_disabled_tests")},
                 variables);
        QFile file(resultFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        warnings = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        values = warnings.takeFirst();
        body = warnings.takeFirst();
    }

    QString values;
    QString body;
    QStringList warnings;

private:
    QString program() const { return m_folder.filePath(QStringLiteral("host")); }
    QString resultFile() const { return m_folder.filePath(QStringLiteral("result")); }

    // Beside this program, because a hard link can't lead to another file system.
    QTemporaryDir m_folder{QCoreApplication::applicationDirPath() + QStringLiteral("/hostXXXXXX")};
};

} // namespace

/// Run by Host, without an application object at first.
TEST(DeploymentHost, DISABLED_WritesItsValues) {
    static QStringList warnings;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &line) {
        if (type == QtWarningMsg)
            warnings.append(line);
    });
    const QString before = listed(Deployment::current());
    EXPECT_TRUE(before.startsWith(Deployment::builtIn().acsURL) ||
                qEnvironmentVariableIsSet("VELMORA_AD_SERVER_URL"));
    // Another thread reads while the values are replaced.
    std::atomic<bool> isDone = false;
    QString seen;
    std::thread reader([&] {
        while (!isDone)
            seen = listed(Deployment::current());
        seen = listed(Deployment::current());
    });
    {
        LateApplication application;
        const Deployment &values = Deployment::current();
        isDone = true;
        reader.join();
        EXPECT_EQ(seen, listed(values));
        EXPECT_EQ(&Deployment::current(), &values) << "They are read once only.";
        QFile file(qEnvironmentVariable("VELMORA_TEST_RESULT"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        const QStringList lines = {listed(values), AdTable::requestBody()};
        file.write((lines + warnings).join(QLatin1Char('\n')).toUtf8());
        file.close();
    }
    qInstallMessageHandler(nullptr);
    sayPartDone();
}

TEST(DeploymentTest, ComesFromTheInfoPlistAndInDeveloperBuildsFirstFromTheEnvironment) {
    Host host(string("MetrivoAppId", "mac.123456.mac-store") +
              string("VelmoraAdServerURL", "HTTPS://Ads.Host-1.example:8443/base/path//") +
              string("VelmoraStoreHost", "store.host.example") +
              string("VelmoraStoreWebLabel", "web") +
              string("VelmoraStoreClassicLabel", "classic-2") +
              string("VelmoraStoreLookupURL", "https://192.0.2.7/") +
              string("VelmoraReachabilityProbe", "192.0.2.8") +
              string("VelmoraAdServerCA", "an authority") +
              string("VelmoraAdServerAuthorities", "an authority"));
    host.run();
    EXPECT_EQ(host.values,
              QStringLiteral("https://ads.host-1.example:8443/base/path store.host.example web "
                             "classic-2 https://192.0.2.7 192.0.2.8 "));
    EXPECT_TRUE(host.body.contains(QStringLiteral("mac.123456.mac-store")));
    EXPECT_TRUE(host.warnings.isEmpty()) << qPrintable(host.warnings.join(QLatin1Char('\n')));

    host.run({{QStringLiteral("VELMORA_AD_SERVER_URL"), QStringLiteral("https://127.0.0.1:1")},
              {QStringLiteral("VELMORA_REACHABILITY_PROBE"), QStringLiteral("127.0.0.1")}});
    EXPECT_EQ(host.values, QStringLiteral("https://127.0.0.1:1 store.host.example web classic-2 "
                                          "https://192.0.2.7 127.0.0.1 "));
}

TEST(DeploymentTest, KeepsTheBuildOptionsWhereTheInfoPlistIsWrong) {
    const QString longLabel = QString(64, QLatin1Char('a'));
    const QStringList urls =
        texts({"", "http://ads.example", "ads.example", " https://ads.example", "https://",
               "https:///path", "https://user:secret@ads.example", "https://ads.example?x=1",
               "https://ads.example/#top", "https://ads..example", "https://-ads.example",
               "https://256.1.1.1", "https://[::1]", "https://ads.example:0",
               "https://ads.example:99999", "https://ads.example/a b"}) +
        QStringList{QStringLiteral("https://%1.example").arg(longLabel)};
    const QStringList hosts =
        texts({"", "store.example/app", "store.example:443", "store example", ".example", "store.",
               "10.0.0.256", "stor\u00e9.example", "under_score.example"}) +
        QStringList{QString(QStringLiteral("a.")).repeated(127) + QLatin1Char('a')};
    const QStringList labels = texts({"", "a.b", "-a", "a-", "a/b"}) + QStringList{longLabel};
    const QStringList addresses = texts({"", "127.1", "::1", "10.0.0.256", "one.example"});
    const struct {
        const char *key;
        QStringList values;
    } rows[] = {
        {"VelmoraAdServerURL", urls},     {"VelmoraStoreHost", hosts},
        {"VelmoraStoreWebLabel", labels}, {"VelmoraStoreClassicLabel", labels},
        {"VelmoraStoreLookupURL", urls},  {"VelmoraReachabilityProbe", addresses},
    };
    // Each host has one wrong value of every key; the last has values that are no strings.
    for (qsizetype round = 0; round <= urls.size(); ++round) {
        QString content;
        for (const auto &[key, values] : rows)
            content +=
                round < urls.size()
                    ? string(key, values.at(round % values.size()))
                    : QStringLiteral("<key>%1</key><integer>1</integer>").arg(QLatin1String(key));
        SCOPED_TRACE(content.toStdString());
        Host host(content);
        host.run();
        EXPECT_EQ(host.values, listed(Deployment::builtIn()));
        EXPECT_EQ(host.warnings.size(), std::ssize(rows));
        for (const auto &row : rows)
            EXPECT_EQ(host.warnings.filter(QLatin1String(row.key)).size(), 1) << row.key;
        EXPECT_TRUE(host.warnings.filter(QStringLiteral("secret")).isEmpty());
    }
}

class MissingIdentifierTest : public FreshProcess {};

TEST_F(MissingIdentifierTest, IsLoggedOnceInAProcess) {
    for (int process = 1; process <= 2; ++process) {
        AdsDownloader::sharedInstance()->startUpdateAllAds();
        AdsDownloader::sharedInstance()->startUpdateAllAds();
        EXPECT_EQ(timesLogged("MetrivoAppId"), process);
        restartProcess();
    }
}

} // namespace velmora::test
