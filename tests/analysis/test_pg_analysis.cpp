// The analysis on a PostgreSQL server beside the same analysis on a file: its tables made
// on the server, two pours, roles and a replaced limit set read back, and the figures of the
// same readings coming out the same; a store of the older form upgraded on the server.
#include "analysis/LimitSetStore.h"
#include "analysis/PourStore.h"
#include "analysis/ReadingTime.h"
#include "analysis/StationRoleStore.h"
#include "grouping/GroupDefinitions.h"
#include "store/StoreAddress.h"
#include "store/StoreDb.h"
#include "store/StoreSchema.h"
#include "store/UploadSaver.h"
#include "tests/analysis/OlderStore.h"
#include "tests/analysis/PourBuilder.h"
#include "tests/analysis/PourDump.h"
#include "tools/pgcluster/PgCluster.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

using namespace analysis;

namespace {

const QString Own = QStringLiteral("本工程");

// Uploads by the hour after the start: sensors 1..3 are station 0001 from the top down,
// 4..6 station 0002, 7 the air. Hour 30 is saved twice; the later save counts.
const QVector<QPair<double, QStringList>> Uploads = {
    {0, {"30", "45", "35", "28", "40", "30", "20"}},
    {6, {"32", "55", "40", "30", "50", "E1", "21"}},
    {12, {"33", "60", "42", "31", "56", "35", "20"}},
    {24, {"32", "58", "41", "30", "55", "34", "19"}},
    {30, {"31", "99", "40", "29", "53", "33", "18"}},
    {30, {"30", "55", "39", "29", "53", "33", "8"}},
};

StoreResult writePour(const QString& address) {
    StoreResult r;
    for (const auto& [hour, values] : Uploads) {
        QVector<UploadSaver::Reading> readings;
        for (int k = 0; k < values.size(); ++k)
            readings.append({QString::number(k + 1), values[k]});
        if (r.ok())
            r = UploadSaver::save(address, ReadingTime::text(PourBuilder::hour(hour)), readings);
    }
    Pour firstPour{0, {}, {"0001"}};
    PourSettings& pour = firstPour.settings;
    pour.name = QStringLiteral("一期");
    pour.project = QStringLiteral("某大桥承台");
    pour.placedAt = PourBuilder::hour(-1);
    pour.placingTemperature = 25;
    pour.insulationRemovedAt = PourBuilder::hour(28);
    pour.airSensor = 7;
    pour.limitSetName = Own;
    pour.warningShare = 0.9;
    pour.mix = {QStringLiteral("C40"), 40, {-5, 45000, 20}, 20, {{1, 10}, {3, 20}, {7, 28}, {28, 40}}};
    // The second pour reads only its own uploads, found by their texts on either engine.
    Pour secondPour{0, {}, {"0002"}};
    secondPour.settings.name = QStringLiteral("二期");
    secondPour.settings.placedAt = PourBuilder::hour(12);
    if (r.ok())
        r = PourStore::save(address, firstPour);
    if (r.ok())
        r = PourStore::save(address, secondPour);
    // Defined once the pours are, so that no pour of the older form holds them first.
    if (r.ok())
        r = GroupDefinitions::save(address, {GroupRow::of("0001", {"0001", "0002", "0003"}),
                                             GroupRow::of("0002", {"0004", "0005", "0006"})});
    // Station 0002 is named twice; its first role is the one kept.
    StationRole second, again, first;
    second.station = again.station = QStringLiteral("0002");
    second.depths = {50.0, 600.0, 1150.0};
    again.surfaceSlot = 2;
    first.station = QStringLiteral("0001");
    first.surfaceSlot = 1;
    first.bottomSlot = 3;
    if (r.ok())
        r = StationRoleStore::save(address, {second, first, again});
    LimitSet own;
    own.name = Own;
    own.setLimit(LimitKind::CoreSurface, 20.0);
    own.setLimit(LimitKind::CoolingRate, 3.0);
    if (r.ok())
        r = LimitSetStore::save(address, own);
    own.setLimit(LimitKind::CoolingRate, 1.5);
    own.setLimit(LimitKind::Rise, 40.0);
    if (r.ok())
        r = LimitSetStore::save(address, own);
    return r;
}

// The tables and rows of a file, copied to a server database as they are, each table the
// file's own made with its keys, as the version that wrote the file made it on a server.
bool copyStore(const QString& file, const QString& server) {
    StoreDb from(file);
    StoreDb to(server);
    QStringList tables;
    if (!from.openDatabase(StoreDb::Access::ReadOnly).ok() || !to.openDatabase().ok() ||
        !from.tableNames(tables).ok())
        return false;
    for (const QString& table : tables) {
        QSqlQuery made;
        if (!StoreSchema::tables().contains(table) &&
            (!from.select(QStringLiteral("select sql from sqlite_master where name = ?"), made, {table}).ok() ||
             !made.next() ||
             !to.exec(made.value(0).toString().replace(QStringLiteral(" text"),
                                                         QLatin1Char(' ') + to.textType()))
                  .ok()))
            return false;
        QSqlQuery q;
        if (!from.select(QStringLiteral("select * from [%1]").arg(table), q).ok())
            return false;
        QStringList columns;
        for (int c = 0; c < q.record().count(); ++c)
            columns << QLatin1Char('[') + q.record().fieldName(c) + QLatin1Char(']');
        const QString insert = QStringLiteral("insert into [%1] (%2) values (%3)")
                                   .arg(table, columns.join(','), QStringList(columns.size(), "?").join(','));
        while (q.next()) {
            QVariantList values;
            for (int c = 0; c < columns.size(); ++c)
                values << q.value(c);
            if (!to.exec(insert, values).ok())
                return false;
        }
    }
    return true;
}

} // namespace

class TestPgAnalysis : public QObject {
    Q_OBJECT

private:
    PgCluster m_pg;
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        // Without a server nothing here means anything: that is a failure, never a skip.
        QVERIFY2(m_pg.start(), qPrintable(m_pg.error()));
        QVERIFY(m_dir.isValid());
        qunsetenv(StoreAddress::EnvironmentVariable);
    }

    void aPourReadsAndWorksOutAlikeOnAServerAndAFile() {
        const QString file = m_dir.filePath(QStringLiteral("pour.mdb"));
        const QString server = m_pg.createDatabase(QStringLiteral("pour"));
        QVERIFY2(!server.isEmpty(), qPrintable(m_pg.error()));
        for (const QString& address : {file, server}) {
            const StoreResult r = writePour(address);
            QVERIFY2(r.ok(), qPrintable(r.message()));
        }
        const QDateTime now = PourBuilder::hour(40);
        const QStringList fromFile = PourDump(file, 1, now);
        QCOMPARE(PourDump(server, 1, now), fromFile);
        const QStringList secondFromFile = PourDump(file, 2, now);
        QCOMPARE(PourDump(server, 2, now), secondFromFile);
        // From its placing at hour 12 on: three uploads, the two saves of hour 30 being one.
        QCOMPARE(secondFromFile.filter(QStringLiteral("0002|2008")).size(), 3);

        // One limit set, with the limits of its second save; one role per station.
        QVERIFY2(fromFile.contains(QStringLiteral("本工程|-|40|20|1.5|-")), qPrintable(fromFile.join('\n')));
        const QStringList strength = StrengthDump(file, 1);
        QCOMPARE(StrengthDump(server, 1), strength);
        QCOMPARE(strength.first(), QStringLiteral("C40|40|-5|45000|20|20|0.75|1,10|3,20|7,28|28,40"));
        QVERIFY(fromFile.contains(QStringLiteral("0002|0|0|50|600|1150|-|-|-|-|-")));
        QCOMPARE(fromFile.filter(QRegularExpression(QStringLiteral("^000[12]\\|\\d\\|"))).size(), 2);
        // Station 0001 at hour 30, from the later save. Against the set (rise 40, core
        // differences 20, cooling 1.5/d, warning from 90 %): core minus surface 25 is over,
        // core minus bottom 16 and the rise 30 within; the core is where it was 24 hours
        // before, so it cools by 0; surface minus air 22 has no limit in this set.
        QCOMPARE(fromFile.filter(QStringLiteral("0001|2008-05-02 14:00:00")),
                 QStringList{"0001|2008-05-02 14:00:00|55/0|55/0|30/0|39/0|8/0|25/3|16/1|30/1|0/1|22/0"});
    }

    void anOlderStoreUpgradesAndLosesNothing() {
        const QString server = m_pg.createDatabase(QStringLiteral("older"));
        QVERIFY2(!server.isEmpty(), qPrintable(m_pg.error()));
        QVERIFY(copyStore(OlderStore::copyTo(m_dir.path()), server));
        QVERIFY(AddStationRecord(server));
        const QStringList tables = ReadingTables(server);
        QCOMPARE(PourDump(server, 0, OlderStore::now()), OlderStore::figures());
        QVector<LimitSet> sets;
        QVERIFY(LimitSetStore::load(server, sets).ok());
        const StoreResult saved = LimitSetStore::save(server, sets.value(0));
        QVERIFY2(saved.ok(), qPrintable(saved.message()));
        QCOMPARE(PourDump(server, 1, OlderStore::now()), OlderStore::figures());
        QVERIFY(PourStore::remove(server, 1).ok());
        QVector<Pour> pours;
        QVERIFY(PourStore::load(server, pours).ok());
        QVERIFY(pours.isEmpty());
        QCOMPARE(ReadingTables(server), tables);
    }

    void aUserWhoMayOnlyWriteRowsKeepsThePourData() {
        const QString server = m_pg.createDatabase(QStringLiteral("office"));
        QVERIFY2(!server.isEmpty(), qPrintable(m_pg.error()));
        QVERIFY(LimitSetStore::save(server, LimitSet{Own, false, {}}).ok());
        QVERIFY(m_pg.run(QStringLiteral("office"),
                         QStringLiteral("create role clerk login password 'cpw'; "
                                        "grant select, insert, update, delete on all tables in "
                                        "schema public to clerk")));
        const QString clerk = QStringLiteral("postgresql://clerk:cpw@127.0.0.1:%1/office").arg(m_pg.port());
        LimitSet own{Own, false, {}};
        own.setLimit(LimitKind::Rise, 45.0);
        const StoreResult r = LimitSetStore::save(clerk, own);
        QVERIFY2(r.ok(), qPrintable(r.message()));
        QVector<LimitSet> sets;
        QVERIFY(LimitSetStore::load(clerk, sets).ok());
        QCOMPARE(sets.size(), 1);
        QCOMPARE(sets[0].limit(LimitKind::Rise).value_or(0), 45.0);
    }
};

QTEST_GUILESS_MAIN(TestPgAnalysis)
#include "test_pg_analysis.moc"
