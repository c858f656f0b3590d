// A fresh PostgreSQL database for one test on the throw-away cluster that scripts/test-services.sh
// starts (its URL in CORVINELLE_TEST_PG_URL), dropped at the end. Tests skip when there is none.
#pragma once

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <random>
#include <string>

namespace cv::test {

inline const char* PgTestUrl() { return std::getenv("CORVINELLE_TEST_PG_URL"); }

#define CV_SKIP_WITHOUT_POSTGRES()                                                                                   \
  if (cv::test::PgTestUrl() == nullptr) {                                                                            \
    GTEST_SKIP() << "CORVINELLE_TEST_PG_URL is not set (./test starts PostgreSQL through scripts/test-services.sh)"; \
  }

class PgTestDatabase {
 public:
  PgTestDatabase() {
    m_base = PgTestUrl();
    std::random_device random;
    m_name = "corvinelle_test_" + std::to_string(random()) + std::to_string(random());
    Admin("CREATE DATABASE " + m_name);
    const std::size_t slash = m_base.rfind('/');
    m_url = m_base.substr(0, slash + 1) + m_name;
  }
  ~PgTestDatabase() { Admin("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)"); }
  PgTestDatabase(const PgTestDatabase&) = delete;
  PgTestDatabase& operator=(const PgTestDatabase&) = delete;

  const std::string& Url() const { return m_url; }

 private:
  // Statements on the cluster's own database; the name is made here from digits, never from input.
  void Admin(const std::string& sql) const {
    PGconn* conn = PQconnectdb(m_base.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
      ADD_FAILURE() << "cannot connect to the test cluster: " << PQerrorMessage(conn);
    } else {
      PGresult* result = PQexec(conn, sql.c_str());
      if (PQresultStatus(result) != PGRES_COMMAND_OK) {
        ADD_FAILURE() << sql << ": " << PQerrorMessage(conn);
      }
      PQclear(result);
    }
    PQfinish(conn);
  }

  std::string m_base;
  std::string m_name;
  std::string m_url;
};

}  // namespace cv::test
