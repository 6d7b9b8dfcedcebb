#ifndef QRVPROXY_BENCH_UNGUARDED_GETTER_H
#define QRVPROXY_BENCH_UNGUARDED_GETTER_H

bool UnguardedIsInReviewState();

#endif
