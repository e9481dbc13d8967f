/* Preloaded into a program, refuses every new thread as a process limit
   (RLIMIT_NPROC) would: pthread_create fails with EAGAIN. */
#include <errno.h>
#include <pthread.h>

int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*), void* arg) {
    (void)thread;
    (void)attr;
    (void)start;
    (void)arg;
    return EAGAIN;
}
