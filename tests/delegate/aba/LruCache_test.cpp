#include "delegate/aba/LruCache.hpp"

#include <gtest/gtest.h>

#include <string>

using delegate::aba::LruCache;

TEST(LruCache, DropsTheLeastRecentlyUsedEntryBeyondItsBound) {
  LruCache<bool> cache(2);
  cache.put("a", true);
  cache.put("b", true);
  EXPECT_TRUE(cache.getIfPresent("a").has_value());  // "b" is now the oldest
  cache.put("c", true);
  EXPECT_EQ(cache.estimatedSize(), 2u);
  EXPECT_FALSE(cache.getIfPresent("b").has_value());
  EXPECT_TRUE(cache.getIfPresent("a").has_value());
  EXPECT_TRUE(cache.getIfPresent("c").has_value());
}

TEST(LruCache, PutOfAPresentKeyReplacesItsValueWithoutGrowing) {
  LruCache<int> cache(3);
  cache.put("a", 1);
  cache.put("b", 2);
  cache.put("a", 3);
  EXPECT_EQ(cache.estimatedSize(), 2u);
  EXPECT_EQ(cache.getIfPresent("a"), 3);
  cache.put("c", 4);
  cache.put("d", 5);  // "b" is the oldest now
  EXPECT_FALSE(cache.getIfPresent("b").has_value());
  EXPECT_EQ(cache.getIfPresent("a"), 3);
}

TEST(LruCache, StaysWithinItsBoundUnderManyKeys) {
  LruCache<bool> cache(100);
  for (int i = 0; i < 1000; ++i) cache.put("key" + std::to_string(i), true);
  EXPECT_EQ(cache.estimatedSize(), 100u);
  EXPECT_TRUE(cache.getIfPresent("key999").has_value());
  EXPECT_TRUE(cache.getIfPresent("key900").has_value());
  EXPECT_FALSE(cache.getIfPresent("key899").has_value());
  cache.invalidateAll();
  EXPECT_EQ(cache.estimatedSize(), 0u);
}
