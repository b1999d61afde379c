#include "app/frmMain.h"
#include "analysis/AnalysisSchema.h"
#include "analysis/LimitSetStore.h"
#include "analysis/PourStore.h"
#include "analysis/StationRoleStore.h"
#include "common/Clock.h"
#include "common/JetVal.h"
#include "common/Module1.h"
#include "common/ui/FrmShowRiLI.h"
#include "device/UploadReadings.h"
#include "device/ui/DeviceController.h"
#include "grouping/GroupData2Mdb.h"
#include "grouping/GroupDefinitions.h"
#include "store/ReadingsLayout.h"
#include "store/ReadingsLoader.h"
#include "store/ReadingsMaintenance.h"
#include "store/ReadingsModel.h"
#include "store/StoreAddress.h"
#include "store/StoreDb.h"
#include "store/StoreSchema.h"
#include "store/UploadSaver.h"
#include "store/ui/StoreStartup.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/ConfirmDateTime.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/WindowParts.h"
#include "tools/pgcluster/PgCluster.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QTcpServer>
#include <QTest>

#include <thread>

using namespace analysis;

// The store on a PostgreSQL server next to the same store in a file: the same statements
// give the same rows in the same order, several writers at once, a server lost in the middle
// of a save, backups carried both ways, and the start-up's messages and fallback.
class TestPgStore : public QObject {
    Q_OBJECT

private:
    PgCluster m_pg;
    StoreFixture m_fx;

    // Every row of a select, columns joined by "|".
    static QStringList rowsOf(const QString& address, const QString& sql) {
        StoreDb db(address);
        StoreResult r = db.openDatabase(StoreDb::Access::ReadOnly);
        QSqlQuery q;
        if (r.ok())
            r = db.select(sql, q);
        if (!r.ok())
            return {QStringLiteral("failed: ") + r.message()};
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < q.record().count(); ++c)
                cells.append(q.value(c).toString());
            rows.append(cells.join(QLatin1Char('|')));
        }
        return rows;
    }

    static void save(const QString& address, const QString& stamp, const QStringList& numbers) {
        QVector<UploadSaver::Reading> readings;
        for (const QString& n : numbers)
            readings.append({n, n == QLatin1String("3") ? QStringLiteral("E1") : n + QStringLiteral(".25")});
        const StoreResult r = UploadSaver::save(address, stamp, readings);
        QVERIFY2(r.ok(), qPrintable(r.message()));
    }

    QString database(const QString& name) {
        const QString address = m_pg.createDatabase(name);
        if (address.isEmpty())
            qWarning("%s", qPrintable(m_pg.error()));
        return address;
    }

    // The fixed fills, each with the statement that walks every row in its order.
    inline static const std::vector<std::pair<ReadingsLayout::Fill, QString>> FillsAndEveryRow{
        {ReadingsLayout::Fill::BySensorThenTime, {}},
        {ReadingsLayout::Fill::ByTimeThenSensor, {}},
        {ReadingsLayout::Fill::UploadTimes, QStringLiteral("select * from [表1] order by [日期时间] desc")},
        {ReadingsLayout::Fill::SensorNumbers, QStringLiteral("select * from [表1] order by val(编号) asc")}};

    // The pane's rows after a fill: cells joined by "|", and the colour.
    static QStringList paneRows(const QString& address, const ReadingsLayout& layout,
                                const QString& sql = {}) {
        ReadingsModel model;
        QSignalSpy finished(&model, &ReadingsModel::loadingFinished);
        if (const StoreResult r = model.fill(address, layout, sql); !r.ok())
            return {r.message()};
        while (finished.isEmpty())
            (void)finished.wait();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int c = 0; c < layout.columns().size(); ++c)
                cells.append(model.text(row, c));
            rows.append(cells.join(QLatin1Char('|')) + QLatin1Char(' ') +
                        model.rowColour(row).name());
        }
        if (!model.readError().ok())
            rows.append(model.readError().message());
        return rows;
    }

    static qint64 loadedRows(const QString& address, const ReadingsLayout& layout,
                             const QString& sql = {}) {
        ReadingsLoader loader(address, layout.fill(), sql.isEmpty() ? layout.sql(address) : sql, [] {});
        loader.start();
        loader.wait();
        return loader.error().ok() ? loader.total() : -2;
    }

private slots:
    void initTestCase() {
        // Without a server nothing here means anything: that is a failure, never a skip.
        QVERIFY2(m_pg.start(), qPrintable(m_pg.error()));
        m_fx.create();
        qunsetenv(StoreAddress::EnvironmentVariable);
    }

    void valIsTheSameRule_data() {
        QTest::addColumn<QString>("text");
        for (const char* t : {"12", "012", "12.5abc", "", "abc", "-3", " +7e2x", "1e999", ".5."})
            QTest::newRow(t) << QString::fromUtf8(t);
    }
    void valIsTheSameRule() {
        QFETCH(QString, text);
        static const QString server = database(QStringLiteral("val"));
        const QByteArray utf8 = text.toUtf8();
        const double expected = JetVal::leadingNumber(utf8.constData(), utf8.size());
        const QString sql = QStringLiteral("select val('%1')").arg(text);
        for (const QString& address : {m_fx.dbPath(), server}) {
            const QStringList rows = rowsOf(address, sql);
            QCOMPARE(rows.size(), 1);
            QVERIFY2(rows.first().toDouble() == expected, qPrintable(address + QLatin1Char(' ') + rows.first()));
        }
    }

    void anEarlierVersionsValIsReplacedOnOpening() {
        const QString server = database(QStringLiteral("earlier"));
        QVERIFY(StoreDb(server).openDatabase().ok());
        // As an earlier version left the database: val() in PL/pgSQL, no index on its values.
        QVERIFY(m_pg.run(QStringLiteral("earlier"),
                         QStringLiteral("drop index \"表1_编号值\"; create or replace function "
                                        "val(t text) returns double precision language plpgsql "
                                        "immutable strict as $$ begin return -1; end $$")));
        save(server, QStringLiteral("2008-04-30 14:25:03"), {QStringLiteral("12x")});
        // A view's read-only opening is enough, and the readings are all still there.
        QCOMPARE(rowsOf(server, QStringLiteral("select val(编号), to_regclass('\"表1_编号值\"') is "
                                               "not null from [表1]")),
                 QStringList{QStringLiteral("12|true")});
    }

    void viewsQueryMaintenanceAndGroupingAlike() {
        const QString server = database(QStringLiteral("alike"));
        QVERIFY(!server.isEmpty());
        const QString file = m_fx.file(QStringLiteral("alike.mdb"));
        const QStringList numbers{QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("007"),
                                  QStringLiteral("1"), QStringLiteral("12.5"), QStringLiteral("abc")};
        for (const QString& address : {file, server}) {
            save(address, QStringLiteral("2008-04-30 14:25:03"), numbers);
            save(address, QStringLiteral("2008-04-29 10:00:00"), numbers.mid(0, 4));
            StoreDb db(address);
            QVERIFY(db.openDatabase().ok());
            QVERIFY(db.exec(QStringLiteral("insert into [分组定义]([组名],[传感器1],[传感器2],[传感器3]) "
                                           "values ('0002','0012','3',''), ('0001','7','1',null), "
                                           "('0001','1','12','1')"))
                        .ok());
        }
        // Rows that tie in every key of the order come in an order neither engine promises.
        const auto same = [&](const QString& sql, bool tiesInOrder = false) {
            QStringList fromFile = rowsOf(file, sql);
            QStringList fromServer = rowsOf(server, sql);
            if (tiesInOrder) {
                fromFile.sort();
                fromServer.sort();
            }
            QVERIFY2(!fromFile.isEmpty() && !fromFile.first().startsWith(QLatin1String("failed")),
                     qPrintable(sql));
            QVERIFY2(fromServer == fromFile,
                     qPrintable(sql + QLatin1Char('\n') + fromServer.join(QLatin1Char(' ')) +
                                QLatin1Char('\n') + fromFile.join(QLatin1Char(' '))));
        };
        // The lists of distinct values walk an index; the pane shows what a walk over every
        // row in the older statements' order showed, on either engine.
        const auto sameAsEveryRow = [&](bool acrossEngines) {
            for (const auto& [fill, everyRow] : FillsAndEveryRow) {
                const ReadingsLayout layout = ReadingsLayout::of(fill);
                const QString sql = everyRow.isEmpty() ? layout.sql(file) : everyRow;
                if (acrossEngines) {
                    same(sql, true);
                    same(sql + QStringLiteral(", [编号], [日期时间]"));
                    QCOMPARE(paneRows(server, layout), paneRows(file, layout));
                }
                for (const QString& address : {file, server})
                    QCOMPARE(paneRows(address, layout), paneRows(address, layout, sql));
            }
        };
        sameAsEveryRow(true);
        same(QStringLiteral("select * from [表1] Where [日期时间]>= #4/30/2008# and val(编号)>= 1 "
                            "and val(编号)<= 20 order by val(编号) asc,[日期时间] asc"));
        same(QStringLiteral("select \"x\" as X, count(*) from [表1] group by 日期时间 order by 日期时间"));

        // Sensor 1 read again in one upload: the reading stored later counts, in both its
        // slots of group 0001.
        for (const QString& address : {file, server}) {
            save(address, QStringLiteral("2008-04-30 14:25:03"), {QStringLiteral("1.0")});
            QVERIFY(GroupData2Mdb(address).result.ok());
            QVERIFY(GroupData2Mdb(address).result.ok());
        }
        QCOMPARE(
            rowsOf(server, QStringLiteral("select t1, t3 from [测量数据] where myid = "
                                          "'20080430142503' and 站点编号 = '0001' order by t1")),
            (QStringList{QStringLiteral("1|1"), QStringLiteral("7.25|255")}));
        // Names are case-insensitive, as the statements were written for.
        same(QStringLiteral("select MYID, 站点编号, T1, t2, [T3], t4 from [测量数据] order by rowid"));

        for (const QString& address : {file, server}) {
            QVERIFY(ReadingsMaintenance::deleteSensor(address, 12).ok());
            QVERIFY(ReadingsMaintenance::deleteUpload(address, QStringLiteral("2008-04-29 10:00:00")).ok());
        }
        same(QStringLiteral("select * from [表1] order by [日期时间], val(编号)"));
        // Null and empty fields, which each engine sorts its own way.
        for (const QString& address : {file, server}) {
            StoreDb db(address);
            QVERIFY(db.openDatabase().ok());
            QVERIFY(db.exec(QStringLiteral("insert into [表1] values (null, '5', '1'), "
                                           "('2008-04-28 10:00:00', null, '2'), ('', '', '3'), "
                                           "(null, null, null), ('2008-04-28 10:00:00', '-0', '4')"))
                        .ok());
        }
        sameAsEveryRow(false);
        // A view's connection cannot write, whatever the statement.
        QVERIFY(!StoreDb(server).checkSelect(QStringLiteral("delete from [表1]")).ok());
        QCOMPARE(loadedRows(server, ReadingsLayout::forQuery(QStringLiteral("日期时间")),
                            QStringLiteral("delete from [表1] returning *")),
                 qint64(-2));
        for (const QString& address : {file, server})
            QVERIFY(ReadingsMaintenance::clearAll(address).ok());
        QCOMPARE(rowsOf(server, QStringLiteral("select count(*) from [表1]")), QStringList{"0"});
    }

    void emptyDatabaseNeedsTheRightToCreate() {
        QVERIFY(m_pg.run(QStringLiteral("postgres"),
                         QStringLiteral("create role limited login password 'lpw'")));
        const QString bare = database(QStringLiteral("bare"));
        const QString asLimited =
            QStringLiteral("postgresql://limited:lpw@127.0.0.1:%1/bare").arg(m_pg.port());
        StoreResult r = StoreDb(asLimited).openDatabase();
        QCOMPARE(r.kind(), StoreResult::Kind::CannotOpen);
        QVERIFY2(r.message().contains(QStringLiteral("无权建立")) &&
                     r.message().contains(QStringLiteral("127.0.0.1:%1/bare").arg(m_pg.port())),
                 qPrintable(r.message()));
        // The README's preparation: the right to create in the schema.
        QVERIFY(m_pg.run(QStringLiteral("bare"),
                         QStringLiteral("grant usage, create on schema public to limited")));
        r = StoreDb(asLimited).openDatabase();
        QVERIFY2(r.ok(), qPrintable(r.message()));
        QCOMPARE(rowsOf(bare, QStringLiteral("select val('42x')")), QStringList{"42"});
    }

    void aFollowingUserOnlyViewsAndNoUserChangesTheSchema() {
        using namespace analysis;
        const QString owner = database(QStringLiteral("roles"));
        save(owner, QStringLiteral("2008-04-30 14:25:03"), {QStringLiteral("1"), QStringLiteral("2")});
        {
            StoreDb db(owner);
            QVERIFY(AnalysisSchema::openToWrite(db).ok());
            QVERIFY(db.exec(QStringLiteral("insert into [分组定义]([组名],[传感器1]) values ('0001','1')")).ok());
        }
        QVERIFY(GroupData2Mdb(owner).result.ok());
        // The README's script for the two roles.
        QVERIFY(m_pg.run(QStringLiteral("roles"),
                         QStringLiteral("create role tb_record login password 'rpw';"
                                        "create role tb_follow login password 'fpw';"
                                        "grant select, insert, update, delete on all tables in "
                                        "schema public to tb_record;"
                                        "grant select on all tables in schema public to tb_follow")));
        const auto as = [this](const char* user, const char* password) {
            return QStringLiteral("postgresql://%1:%2@127.0.0.1:%3/roles")
                .arg(QLatin1String(user), QLatin1String(password))
                .arg(m_pg.port());
        };
        const QString recorder = as("tb_record", "rpw");
        const QString follower = as("tb_follow", "fpw");
        const QStringList tables = StoreSchema::tables() + AnalysisSchema::tables();
        for (const QString& address : {recorder, follower}) {
            qputenv(StoreAddress::EnvironmentVariable, address.toUtf8());
            ScriptedPrompts prompts;
            const StoreStartup::Opened opened = StoreStartup::open(prompts, {}, m_fx.dbPath(), tables);
            QVERIFY(opened.state.ok());
            QCOMPARE(opened.readOnly, address == follower);
            QVERIFY(!opened.encrypted);
        }
        qunsetenv(StoreAddress::EnvironmentVariable);

        const auto everything = [&] {
            QStringList all;
            for (const QString& table : tables)
                all += rowsOf(owner, QStringLiteral("select * from [%1] order by 1, 2").arg(table));
            return all;
        };
        Pour kept;
        kept.settings.name = QStringLiteral("底板");
        QVERIFY(PourStore::save(owner, kept).ok());
        const QStringList before = everything();
        const QString backup = m_fx.file(QStringLiteral("for-follower.mdb"));
        StoreFixture::createAt(backup);
        StoreFixture::addReadingsAt(backup, {QStringLiteral("2009-01-01 00:00:00|9|9")});
        LimitSet limits;
        limits.name = QStringLiteral("现场");
        Pour pour;
        pour.settings.name = QStringLiteral("承台");
        const std::pair<const char*, StoreResult> writes[] = {
            {"save", UploadSaver::save(follower, QStringLiteral("2010-01-01 00:00:00"), {{"5", "1.5"}})},
            {"clear", ReadingsMaintenance::clearAll(follower)},
            {"delete sensor", ReadingsMaintenance::deleteSensor(follower, 1)},
            {"delete upload", ReadingsMaintenance::deleteUpload(follower, QStringLiteral("2008-04-30 14:25:03"))},
            {"import", ReadingsMaintenance::importFrom(follower, backup)},
            {"groups", GroupDefinitions::save(follower, {GroupRow::of(QStringLiteral("0002"), {QStringLiteral("2")})})},
            {"grouping", GroupData2Mdb(follower).result},
            {"pour", PourStore::save(follower, pour)},
            {"pour stations", PourStore::assign(follower, kept.id, {QStringLiteral("0001")})},
            {"pour removed", PourStore::remove(follower, kept.id)},
            {"roles", StationRoleStore::save(follower, {})},
            {"limit set", LimitSetStore::save(follower, limits)},
            {"limit set removed", LimitSetStore::remove(follower, limits.name)},
        };
        for (const auto& [what, r] : writes)
            QVERIFY2(r.message().contains(QStringLiteral("数据库用户“tb_follow”没有")) &&
                         !r.message().contains(QLatin1String("permission")),
                     qPrintable(QLatin1String(what) + QLatin1Char(' ') + r.message()));
        QCOMPARE(everything(), before);

        QVERIFY(UploadSaver::save(recorder, QStringLiteral("2010-01-01 00:00:00"), {{"5", "1.5"}}).ok());
        // Only the owner, whom no copy logs in as, could put a trigger on a table or replace val().
        for (const QString& address : {recorder, follower}) {
            StoreDb db(address);
            QVERIFY(db.openDatabase().ok());
            const StoreResult r = db.exec(QStringLiteral(
                "create or replace function val(text) returns double precision language sql as 'select 0.0'"));
            QVERIFY2(r.message().contains(QStringLiteral("没有 CREATE 的权限")), qPrintable(r.message()));
            QVERIFY(!db.exec(QStringLiteral("create trigger t before insert on [表1] for each row "
                                            "execute function suppress_redundant_updates_trigger()"))
                         .ok());
        }
        QCOMPARE(rowsOf(owner, QStringLiteral("select val('12')")), QStringList{"12"});
    }

    void eightWritersAllLand() {
        const QString server = database(QStringLiteral("busy"));
        QList<QProcess*> children;
        for (int i = 0; i < 8; ++i) {
            auto* p = new QProcess(this);
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QStringLiteral(SAVE_CHILD), {server, QString::number(i)});
            children.append(p);
        }
        for (QProcess* p : children) {
            QVERIFY(p->waitForFinished(-1));
            QCOMPARE(p->exitCode(), 0);
        }
        QCOMPARE(rowsOf(server, QStringLiteral("select count(*) from [表1]")), QStringList{"79920"});
        QCOMPARE(rowsOf(server, QStringLiteral("select count(*) from (select distinct [日期时间], "
                                               "[编号] from [表1]) as d")),
                 QStringList{"79920"});
        // Two grouping runs at once take turns and leave one whole set of records.
        StoreDb db(server);
        QVERIFY(db.openDatabase().ok());
        QVERIFY(db.exec(QStringLiteral("insert into [分组定义]([组名],[传感器1]) values ('0001','1'), ('0002','2')")).ok());
        db.close();
        GroupingRun runs[2];
        std::thread first([&] { runs[0] = GroupData2Mdb(server); });
        runs[1] = GroupData2Mdb(server);
        first.join();
        QVERIFY2(runs[0].result.ok() && runs[1].result.ok(), qPrintable(runs[0].result.message() + runs[1].result.message()));
        QCOMPARE(rowsOf(server, QStringLiteral("select count(*) from [测量数据]")), QStringList{"160"});
    }

    void serverLostDuringSaveWritesNothing() {
        const QString server = database(QStringLiteral("lost"));
        QVector<UploadSaver::Reading> readings;
        for (int n = 1; n <= 999; ++n)
            readings.append({QString::number(n), QStringLiteral("20.5")});
        const StoreResult r = UploadSaver::save(server, QStringLiteral("2008-05-01 08:00:00"), readings,
                                                [this](int done) {
                                                    if (done == 500)
                                                        QVERIFY(m_pg.stop(true));
                                                });
        QCOMPARE(r.kind(), StoreResult::Kind::ConnectionLost);
        QVERIFY2(r.message().contains(StoreAddress(server).serverName()), qPrintable(r.message()));
        QVERIFY2(m_pg.restart(), qPrintable(m_pg.error()));
        QCOMPARE(rowsOf(server, QStringLiteral("select count(*) from [表1]")), QStringList{"0"});
    }

    void anUploadTheServerDidNotTakeStaysToBeSavedAgain_data() {
        QTest::addColumn<bool>("midSave");
        QTest::addColumn<QString>("opening");
        QTest::newRow("server stopped before the save") << false << QStringLiteral("无法连接数据库服务器：");
        QTest::newRow("connection ended mid-save") << true << QStringLiteral("与数据库服务器的连接中断：");
    }
    void anUploadTheServerDidNotTakeStaysToBeSavedAgain() {
        QFETCH(bool, midSave);
        QFETCH(QString, opening);
        const QString name = midSave ? QStringLiteral("cut") : QStringLiteral("gone");
        const QString server = database(name);
        QVERIFY(StoreDb(server).openDatabase().ok());
        // At the 500th reading the server ends the saving connection, as a shutdown ends
        // every connection.
        QVERIFY(!midSave ||
                m_pg.run(name, QStringLiteral(
                                   "create function cut() returns trigger language plpgsql as "
                                   "$$ begin perform pg_terminate_backend(pg_backend_pid()); "
                                   "return new; end $$; create trigger cut before insert on \"表1\" "
                                   "for each row when (new.\"编号\" = '500') execute function cut()")));
        Module1 state;
        state.DatabasePath = server;
        ScriptedPrompts prompts;
        SystemClock clock;
        frmMain w(state, prompts, clock);
        w.device().uploadReadings().setReadings(QStringList(999, QStringLiteral("20.5")));
        prompts.answer(Prompts::Answer::Yes);
        prompts.answerDialog<FrmShowRiLI>([&](FrmShowRiLI& d) {
            if (!midSave)
                QVERIFY(m_pg.stop());
            typeDateTime(d, QStringLiteral("2008-05-01"), QStringLiteral("08:00:00"));
            Part<QPushButton>(d, "CmdOK")->click();
        });
        w.menuSave2Mdb_Click();
        QCOMPARE(prompts.texts().size(), 2);
        const QString said = prompts.texts()[1];
        QVERIFY2(said.startsWith(opening + StoreAddress(server).serverName()) &&
                     said.endsWith(QStringLiteral("\n设备数据没有保存，仍在列表中，可以稍后再次保存。")),
                 qPrintable(said));
        QCOMPARE(Rows(Part<QTreeView>(w, "ListView2")), 999);

        QVERIFY2(midSave ? m_pg.run(name, QStringLiteral("drop trigger cut on \"表1\"")) : m_pg.restart(),
                 qPrintable(m_pg.error()));
        QCOMPARE(rowsOf(server, QStringLiteral("select count(*) from [表1]")), QStringList{"0"});
        // What was typed is offered again: the same upload goes in again, whole.
        prompts.clear();
        prompts.answer(Prompts::Answer::Yes);
        prompts.answerDialog<FrmShowRiLI>(
            [](FrmShowRiLI& d) { Part<QPushButton>(d, "CmdOK")->click(); });
        w.menuSave2Mdb_Click();
        QCOMPARE(prompts.texts().last(), QStringLiteral("数据已经存入数据库"));
        QCOMPARE(rowsOf(server, QStringLiteral("select count(*), min([日期时间]) from [表1]")),
                 QStringList{"999|2008-05-01 08:00:00"});
    }

    void backupsCarryBothWays() {
        const QString server = database(QStringLiteral("office"));
        // More readings than one insert carries, each way.
        QStringList numbers;
        for (int n = 1; n <= 1100; ++n)
            numbers.append(QString::number(n));
        save(server, QStringLiteral("2009-01-02 03:04:05"), numbers);
        const QString all = QStringLiteral("select * from [表1] order by [日期时间], val(编号)");

        const QString fromServer = m_fx.file(QStringLiteral("from-server.mdb"));
        QVERIFY(ReadingsMaintenance::backup(server, fromServer).ok());
        const QString laptop = m_fx.file(QStringLiteral("laptop.mdb"));
        save(laptop, QStringLiteral("2009-02-02 03:04:05"), {QStringLiteral("7")});
        QVERIFY(ReadingsMaintenance::importFrom(laptop, fromServer).ok());
        QCOMPARE(rowsOf(laptop, all).size(), 1101);

        const QString fromLaptop = m_fx.file(QStringLiteral("from-laptop.mdb"));
        QVERIFY(ReadingsMaintenance::backup(laptop, fromLaptop).ok());
        const QString office2 = database(QStringLiteral("office2"));
        QVERIFY(ReadingsMaintenance::importFrom(office2, fromLaptop).ok());
        QCOMPARE(rowsOf(office2, all), rowsOf(laptop, all));
        QVERIFY(ReadingsMaintenance::importFrom(office2, m_fx.file(QStringLiteral("none.mdb")))
                    .message()
                    .contains(QStringLiteral("文件不存在")));
    }

    void textsOfAnyFormReachTheServerAsTyped() {
        // Rows travel to the server as array literals, where quotes, backslashes, braces,
        // commas and the word NULL have a meaning of their own.
        const QString server = database(QStringLiteral("typed"));
        const QStringList texts{QStringLiteral("a\"b"), QStringLiteral("c\\d"), QStringLiteral("{1,2}"),
                                QStringLiteral(" NULL "), QStringLiteral("NULL"), QStringLiteral(""),
                                QStringLiteral("温度'9'")};
        QVector<UploadSaver::Reading> readings;
        QStringList expected;
        for (const QString& text : texts) {
            readings.append({text, text + text});
            expected.append(text + QLatin1Char('|') + text + text);
        }
        QVERIFY(UploadSaver::save(server, QStringLiteral("2009-01-02 03:04:05"), readings).ok());
        QCOMPARE(rowsOf(server, QStringLiteral("select [编号], [温度值] from [表1] order by rowid")), expected);

        // A missing value stays missing.
        const QString file = m_fx.file(QStringLiteral("with-null.mdb"));
        save(file, QStringLiteral("2009-02-02 03:04:05"), {QStringLiteral("1"), QStringLiteral("2")});
        {
            StoreDb db(file);
            QVERIFY(db.openDatabase().ok());
            QVERIFY(db.exec(QStringLiteral("update [表1] set [温度值] = null where [编号] = '2'")).ok());
        }
        QVERIFY(ReadingsMaintenance::importFrom(server, file).ok());
        QCOMPARE(rowsOf(server, QStringLiteral("select [编号] from [表1] where [温度值] is null")),
                 QStringList{QStringLiteral("2")});
    }

    void unusableServerIsNamedAndTheFileOffered_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("words");
        int freePort = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            freePort = probe.serverPort();
        }
        QTest::newRow("wrong password")
            << QStringLiteral("postgresql://%1:wrong@127.0.0.1:%2/guarded").arg(PgCluster::Owner).arg(m_pg.port())
            << QStringLiteral("密码不对");
        QTest::newRow("unreachable") << QStringLiteral("postgresql://x@127.0.0.1:%1/alike").arg(freePort)
                                     << QStringLiteral("服务器没有应答");
        QTest::newRow("missing database") << m_pg.address(QStringLiteral("nowhere"))
                                          << QStringLiteral("没有数据库“nowhere”");
        QTest::newRow("no encryption where it is required")
            << m_pg.address(QStringLiteral("alike")) + QStringLiteral("?sslmode=require")
            << QStringLiteral("无法建立加密连接（sslmode=require）");
    }
    void unusableServerIsNamedAndTheFileOffered() {
        QFETCH(QString, address);
        QFETCH(QString, words);
        qputenv(StoreAddress::EnvironmentVariable, address.toUtf8());
        for (const auto answer : {Prompts::Answer::Yes, Prompts::Answer::No}) {
            ScriptedPrompts prompts;
            prompts.answer(answer);
            const QString chosen = StoreStartup::open(prompts, {}, m_fx.dbPath(), {}).address;
            QCOMPARE(chosen, answer == Prompts::Answer::Yes ? m_fx.dbPath() : QString());
            QCOMPARE(prompts.asked().size(), 1);
            const QString text = prompts.asked().first().text;
            QVERIFY2(text.contains(words) && text.contains(StoreAddress(address).serverName()),
                     qPrintable(text));
        }
        qunsetenv(StoreAddress::EnvironmentVariable);
    }

    void passwordIsAskedOnceWhenNoFileHasIt() {
        QVERIFY(m_pg.run(QStringLiteral("postgres"),
                         QStringLiteral("create role asker login password 'apw'; "
                                        "grant create on database alike to asker")));
        const QString address = m_pg.address(QStringLiteral("alike"), QStringLiteral("asker"));
        qputenv(StoreAddress::EnvironmentVariable, address.toUtf8());
        ScriptedPrompts prompts;
        int asked = 0;
        const QString chosen = StoreStartup::open(prompts, [&](const QString&) {
            ++asked;
            return QStringLiteral("apw");
        }, m_fx.dbPath(), {}).address;
        qunsetenv(StoreAddress::EnvironmentVariable);
        QCOMPARE(chosen, address);
        QCOMPARE(asked, 1);
        QVERIFY(prompts.asked().isEmpty());
        // The rest of the run uses it without asking again.
        QVERIFY(StoreDb(address).openDatabase(StoreDb::Access::ReadOnly).ok());
    }
};

QTEST_MAIN(TestPgStore)
#include "test_pg_store.moc"
